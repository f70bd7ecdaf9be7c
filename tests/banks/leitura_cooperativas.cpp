// The cooperatives' remittances as their banks read them: Sicredi, SICOOB (its own layout, and
// through Bradesco and Banco do Brasil), Cecred (Ailos), CrediSIS and the three Unicred.
//
// Where a manual fills an amount with zeros for "none" beside a code that has no "none" of its
// own, the amount's row holds only when the amount is not zeros: the code beside zeros then says
// nothing.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

// --- Sicredi ----------------------------------------------------------------------------------

constexpr Registro kSicrediDetalhe = Tipo('1'), kSicrediMensagens = Tipo('2'), kSicrediDescontos = Tipo('7');

// "Quando preenchido com 3 ou 4 dias o sistema comandará protesto em dias úteis após o
// vencimento. Quando preenchido acima de 4 dias, o sistema comandará protesto em dias corridos."
constexpr const char* kSicrediDiasCorridos = "159-160!=03 159-160!=04";

// The CNAB 240 discount codes, the same for the three ("No caso de não ter desconto, enviar um dos
// códigos acima e o campo de valor de desconto zerado").
constexpr const char* kSicrediDesconto240 = "1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 7=Cancelamento";

// --- SICOOB ---------------------------------------------------------------------------------------

constexpr Registro kSicoobDetalhe = Tipo('1');

// SEQ 34: "03 = PROTESTAR 3 DIAS UTEIS APOS VENCIMENTO" ... "42 = DEVOLVER APOS 15 DIAS VENCIDO";
// "00", "01" and "99" ask for no charge ("01" and "99" print the trailer's or the detail's message
// instead), nor do "07" (NAO PROTESTAR) and "22" (the discount up to its date, which the detail
// carries anyway).
constexpr const char* kSicoobInstrucao =
    "00=Nenhum 01=Nenhum 07=Nenhum 22=Nenhum 99=Nenhum 03=ProtestoUteis:3 04=ProtestoUteis:4 05=ProtestoUteis:5 "
    "10=ProtestoUteis:10 15=ProtestoUteis:15 20=ProtestoUteis:20 42=Baixar:15 43=Baixar:30";

// --- Cecred (Ailos) --------------------------------------------------------------------------------

// Banco do Brasil's "Para Comando 09": the protest's term as the instruction, "03" to "05" in business
// days, "06" to "30", "35", "40" and "45" in calendar days; "00" has the bank protest in 5 business days.
constexpr const char* kProtestoCecred09 =
    "00=ProtestoUteis:5 03=ProtestoUteis:3 04=ProtestoUteis:4 05=ProtestoUteis:5 06=ProtestoCorridos:6 "
    "07=ProtestoCorridos:7 08=ProtestoCorridos:8 09=ProtestoCorridos:9 10=ProtestoCorridos:10 "
    "11=ProtestoCorridos:11 12=ProtestoCorridos:12 13=ProtestoCorridos:13 14=ProtestoCorridos:14 "
    "15=ProtestoCorridos:15 16=ProtestoCorridos:16 17=ProtestoCorridos:17 18=ProtestoCorridos:18 "
    "19=ProtestoCorridos:19 20=ProtestoCorridos:20 21=ProtestoCorridos:21 22=ProtestoCorridos:22 "
    "23=ProtestoCorridos:23 24=ProtestoCorridos:24 25=ProtestoCorridos:25 26=ProtestoCorridos:26 "
    "27=ProtestoCorridos:27 28=ProtestoCorridos:28 29=ProtestoCorridos:29 30=ProtestoCorridos:30 "
    "35=ProtestoCorridos:35 40=ProtestoCorridos:40 45=ProtestoCorridos:45";

// --- CrediSIS -------------------------------------------------------------------------------------

// C021: "0 = Isento, 1 = Valor Fixo Até a Data Informada, 2 = Percentual Até a Data Informada".
constexpr const char* kCredisisDesconto240 = "0=Nenhum 1=ValorAteData 2=PercentualAteData";
// RM.DO.23, RM.DO.26, RM.DO.29: "Valor fixo F, Porcentagem P, Isento I".
constexpr const char* kCredisisDesconto400 = "F=ValorAteData P=PercentualAteData I=Nenhum branco=Nenhum";

const bool kRegistrado = RegistraLeituras({
    {{cobSicred},
     TZuvoLayoutRemessa::c400,
     "sicredi-cnab400-2019.txt",
     {
         // 9.2 Registro detalhe (Tipo 1) - Cobrança com registro. "Tipo de desconto" and "Tipo de
         // juros": "A" Valor, "B" Percentual; the amounts "ou preencher com zeros".
         {kSicrediDetalhe, 18, 18, DescontoCodigo, "A=ValorAteData B=PercentualAteData"},
         {kSicrediDetalhe, 174, 179, DescontoData, "ddmmyy", "180-192!=0000000000000"},
         {kSicrediDetalhe, 180, 192, DescontoValor, "2", "180-192!=0000000000000"},
         // "Valor/% de juros por dia de atraso", from the day after the due date.
         {kSicrediDetalhe, 19, 19, JurosCodigo, "A=ValorDia B=TaxaDiaria"},
         {kSicrediDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kSicrediDetalhe, 161, 173, JurosValor, "2", "161-173!=0000000000000"},
         // "% multa por pagamento em atraso".
         {kSicrediDetalhe, 0, 0, MultaCodigo, "Percentual"},
         {kSicrediDetalhe, 0, 0, MultaData, "DiaSeguinte"},
         {kSicrediDetalhe, 93, 96, MultaValor, "2"},
         {kSicrediDetalhe, 111, 120, NumeroDocumento},  // Seu número
         // 109-110 "Instrução": the codes "6.1 De instruções para cobrança" lists.
         {kSicrediDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "18=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
          "19=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 31=AlterarOutrosDados|OutrasOcorrencias "
          "45=PedidoNegativacao|NegativacaoSerasa|NegativacaoSemProtesto "
          "75=ExcluirNegativacaoManterEmCarteira|ExcluirNegativacaoSerasa "
          "76=ExcluirNegativacaoBaixar|ExcluirNegativacaoSerasaBaixar"},
         {kSicrediDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kSicrediDetalhe, 127, 139, ValorTitulo, "2"},
         // "3 Espécies de Documentos" and the detail's "O – Boleto Proposta", which has no
         // abbreviation there.
         {kSicrediDetalhe, 149, 149, Especie, "A=DMI B=DR C=NP D=NR E=NS G=RC H=LC I=ND J=DSI K=OS O=BP"},
         {kSicrediDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160", kSicrediDiasCorridos},
         {kSicrediDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoUteis@159-160", "159-160=03"},
         {kSicrediDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoUteis@159-160", "159-160=04"},
         {kSicrediDetalhe, 193, 194, Instrucao, "00=Nenhum 06=NegativacaoCorridos@195-196", "195-196!=03 195-196!=04"},
         {kSicrediDetalhe, 193, 194, Instrucao, "00=Nenhum 06=NegativacaoUteis@195-196", "195-196=03"},
         {kSicrediDetalhe, 193, 194, Instrucao, "00=Nenhum 06=NegativacaoUteis@195-196", "195-196=04"},
         {kSicrediDetalhe, 206, 218, AbatimentoValor, "2"},
         {kSicrediDetalhe, 340, 353, AvalistaDocumento},
         {kSicrediDetalhe, 354, 394, AvalistaNome},
         // 9.5 Registro mensagem (Tipo 2).
         {kSicrediMensagens, 22, 101, Mensagem},
         {kSicrediMensagens, 102, 181, Mensagem},
         {kSicrediMensagens, 182, 261, Mensagem},
         {kSicrediMensagens, 262, 341, Mensagem},
         // 9.8 Registro descontos 2 e 3 (Tipo 7): "Valor / % do desconto", in the detail's kind.
         {kSicrediDetalhe, 18, 18, Desconto2Codigo, "A=ValorAteData B=PercentualAteData"},
         {kSicrediDescontos, 55, 60, Desconto2Data, "ddmmyy", "061-073!=0000000000000"},
         {kSicrediDescontos, 61, 73, Desconto2Valor, "2", "061-073!=0000000000000"},
         {kSicrediDetalhe, 18, 18, Desconto3Codigo, "A=ValorAteData B=PercentualAteData"},
         {kSicrediDescontos, 74, 79, Desconto3Data, "ddmmyy", "080-092!=0000000000000"},
         {kSicrediDescontos, 80, 92, Desconto3Valor, "2", "080-092!=0000000000000"},
     }},
    {{cobSicred},
     TZuvoLayoutRemessa::c240,
     "sicredi-cnab240-2019.txt",
     {
         {P, 63, 77, NumeroDocumento},
         // 07.3P "Código de movimento remessa".
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=ConcederDesconto 08=CancelarDesconto 09=Protestar "
          "10=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
          "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 12=AlterarJurosMora 13=DispensarJuros "
          "16=AlterarDesconto 17=NaoConcederDesconto 31=AlterarOutrosDados|OutrasOcorrencias "
          "45=NegativacaoSemProtesto|NegativacaoSerasa|PedidoNegativacao "
          "75=ExcluirNegativacaoManterEmCarteira|ExcluirNegativacaoSerasa "
          "76=ExcluirNegativacaoBaixar|ExcluirNegativacaoSerasaBaixar"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         // 24.3P "Espécie do título"; the Boleto Proposta and "Outros" have no abbreviation there.
         {P, 107, 108, Especie, "03=DMI 05=DSI 06=DR 07=LC 12=NP 13=NPR 16=NS 17=RC 19=ND 32=BP 99=OS"},
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},
         // 28.3P: "A data informada deverá ser maior que a data de vencimento do título".
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, kSicrediDesconto240},
         {P, 143, 150, DescontoData, "ddmmyyyy", "151-165!=000000000000000"},
         {P, 151, 165, DescontoValor, "2", "151-165!=000000000000000"},
         {P, 181, 195, AbatimentoValor, "2"},
         // 36.3P and 37.3P: "1" in calendar days, but 3 or 4 days are business days; "8" the same
         // days for a negative listing; "9" cancels either. 38.3P and 39.3P: the write-off is always
         // "1" and "060", the bank's own term, and reads nothing of the title.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 3=Nenhum 9=Nenhum", "221!=8 222-223!=03 222-223!=04"},
         {P, 221, 221, ProtestoCodigo, "1=Uteis 3=Nenhum", "221!=8 222-223=03"},
         {P, 221, 221, ProtestoCodigo, "1=Uteis 3=Nenhum", "221!=8 222-223=04"},
         {P, 222, 223, ProtestoDias, "", "221!=8"},
         {P, 221, 221, NegativacaoCodigo, "8=Corridos", "221=8 222-223!=03 222-223!=04"},
         {P, 221, 221, NegativacaoCodigo, "8=Uteis", "221=8 222-223=03"},
         {P, 221, 221, NegativacaoCodigo, "8=Uteis", "221=8 222-223=04"},
         {P, 222, 223, NegativacaoDias, "", "221=8"},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         {R, 18, 18, Desconto2Codigo, kSicrediDesconto240},
         {R, 19, 26, Desconto2Data, "ddmmyyyy", "027-041!=000000000000000"},
         {R, 27, 41, Desconto2Valor, "2", "027-041!=000000000000000"},
         {R, 42, 42, Desconto3Codigo, kSicrediDesconto240},
         {R, 43, 50, Desconto3Data, "ddmmyyyy", "051-065!=000000000000000"},
         {R, 51, 65, Desconto3Valor, "2", "051-065!=000000000000000"},
         // 14.3R: "O Sicredi apenas aceita o campo multa preenchido com percentual"; 15.3R: "Para o
         // Sicredi a data de cobrança da multa sempre será a data do vencimento".
         {R, 66, 66, MultaCodigo, "2=Percentual", "075-089!=000000000000000"},
         {R, 0, 0, MultaData, "DiaSeguinte"},
         {R, 75, 89, MultaValor, "2", "075-089!=000000000000000"},
         {R, 100, 139, Mensagem},
         {R, 140, 179, Mensagem},
     }},
    // --- SICOOB ---
    {{cobBancoob},
     TZuvoLayoutRemessa::c400,
     "sicoob-cnab240-400-2017.txt (03.Remessa - CNAB400)",
     {
         {kSicoobDetalhe, 111, 120, NumeroDocumento},  // SEQ 25 Seu Número
         // SEQ 24 "Comando/Movimento".
         {kSicoobDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento "
          "06=AlterarVencimento|ProrrogarVencimento 08=AlterarNumeroControle|AlterarSeuNumero 09=Protestar "
          "10=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo 11=DispensarJuros "
          "12=AlterarDadosPagador|AlterarNomeEnderecoSacado 31=OutrasOcorrencias|AlterarOutrosDados "
          "34=BaixaporPagtoDiretoCedente"},
         {kSicoobDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kSicoobDetalhe, 127, 139, ValorTitulo, "2"},
         // SEQ 31 "Espécie do Título", which names the kinds without abbreviations.
         {kSicoobDetalhe, 148, 149, Especie,
          "01=DM 02=NP 03=NS 05=RC 06=DR 08=LC 09=WR 10=CH 12=DS 13=ND 14=TM 15=TS 18=FAT 20=AP 21=ME 22=PC 99=OU"},
         // SEQ 34 and 35: codes that print an instruction on the boleto. The command "09 =
         // Instrução para Protestar" protests in the days of SEQ 52, "Quantidade dias para envio
         // protesto", and in the client's own days at the cooperative where they are "0" ("Se = "0",
         // utilizar dias protesto padrão do cliente").
         {kSicoobDetalhe, 157, 158, Instrucao, kSicoobInstrucao, "109-110!=09"},
         {kSicoobDetalhe, 159, 160, Instrucao, kSicoobInstrucao, "109-110!=09"},
         {kSicoobDetalhe, 0, 0, ProtestoCodigo, "Corridos", "109-110=09"},
         {kSicoobDetalhe, 392, 393, ProtestoDias, "", "109-110=09"},
         // SEQ 36 "Taxa de mora mês" and SEQ 37 "Taxa de multa", from the day after the due date.
         {kSicoobDetalhe, 0, 0, JurosCodigo, "TaxaMensal"},
         {kSicoobDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kSicoobDetalhe, 161, 166, JurosValor, "4"},
         {kSicoobDetalhe, 0, 0, MultaCodigo, "Percentual"},
         {kSicoobDetalhe, 0, 0, MultaData, "DiaSeguinte"},
         {kSicoobDetalhe, 167, 172, MultaValor, "4"},
         // SEQ 39 and 40: "Data primeiro desconto", "Valor primeiro desconto".
         {kSicoobDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kSicoobDetalhe, 174, 179, DescontoData, "ddmmyy"},
         {kSicoobDetalhe, 180, 192, DescontoValor, "2"},
         {kSicoobDetalhe, 206, 218, AbatimentoValor, "2"},  // SEQ 42 Valor Abatimento
         // SEQ 51: printed "quando o SEQ 14 ... for preenchido com espaços em branco e os SEQ 34 e
         // SEQ 35 forem preenchidos com 99 e 99".
         {kSicoobDetalhe, 352, 391, Mensagem, "", "082=branco 157-160=9999"},
     }},
    {{cobBancoob},
     TZuvoLayoutRemessa::c240,
     "sicoob-cnab240-400-2017.txt (05.Remessa - Opção CNAB240); sicoob-sistemas-de-terceiro.txt for the kind 32",
     {
         {P, 63, 77, NumeroDocumento},
         // 07.3P "Código de Movimento Remessa".
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 06=AlterarVencimento|ProrrogarVencimento 09=Protestar "
          "10=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
          "11=CancelarInstrucaoProtesto|SustarProtestoManterCarteira 31=OutrasOcorrencias|AlterarOutrosDados"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         // 24.3P "Espécie do Título"; 25 and 99 have no abbreviation there.
         {P, 107, 108, Especie,
          "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM 15=TS 16=NS "
          "17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR 32=BDP 99=OU"},
         // 27.3P to 29.3P; the date "preencher com a Data de Vencimento do Título".
         {P, 118, 118, JurosCodigo, "0=Nenhum 1=ValorDia 2=TaxaMensal"},
         {P, 119, 126, JurosData, "ddmmyyyy"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData 2=PercentualAteData"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // 36.3P and 37.3P; the write-off (38.3P, 39.3P) is "0" and blanks.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
         {P, 222, 223, ProtestoDias},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         // 08.3R to 10.3R; the third discount's date and amount are "00000000" and zeros.
         {R, 18, 18, Desconto2Codigo, "0=Nenhum 1=ValorAteData 2=PercentualAteData"},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy"},
         {R, 75, 89, MultaValor, "2"},
         // Segment S, "Tipo de Impressão 3": messages 5 to 9, which "prevalecem sobre as anteriores"
         // of segment R.
         {S, 19, 58, Mensagem, "", "018=3"},
         {S, 59, 98, Mensagem, "", "018=3"},
         {S, 99, 138, Mensagem, "", "018=3"},
         {S, 139, 178, Mensagem, "", "018=3"},
         {S, 179, 218, Mensagem, "", "018=3"},
     }},
    // --- SICOOB through Bradesco ---
    {{cobBradescoSICOOB},
     TZuvoLayoutRemessa::c400,
     "sicoob-via-bradesco-cnab400.txt",
     {
         // 063 a 070 "ZEROS": no fine. 315 a 326 "1ª Mensagem", "Brancos".
         {kSicoobDetalhe, 111, 120, NumeroDocumento},
         // "Identificação da Instrução (109 a 110)".
         {kSicoobDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "18=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
          "19=CancelarInstrucaoProtesto|SustarProtestoManterCarteira 31=OutrasOcorrencias|AlterarOutrosDados"},
         {kSicoobDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kSicoobDetalhe, 127, 139, ValorTitulo, "2"},
         // "Espécie do Título", which names the kinds without abbreviations.
         {kSicoobDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 05=REC 10=LC 11=ND 12=DS 99=OU"},
         // "157 a 158 Preencher com o código 06 (Protesto automático)", 159 a 160 its days; "para
         // cancelar a opção de protesto automático", 31 and 9999.
         {kSicoobDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160 99=Nenhum"},
         // "Valor a ser cobrado por dia de atraso".
         {kSicoobDetalhe, 0, 0, JurosCodigo, "ValorDia"},
         {kSicoobDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kSicoobDetalhe, 161, 173, JurosValor, "2"},
         {kSicoobDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kSicoobDetalhe, 174, 179, DescontoData, "ddmmyy"},
         {kSicoobDetalhe, 180, 192, DescontoValor, "2"},
         {kSicoobDetalhe, 206, 218, AbatimentoValor, "2"},
         {kSicoobDetalhe, 336, 349, AvalistaDocumento},
         {kSicoobDetalhe, 352, 394, AvalistaNome},
         // Mensagem (Opcional).
         {Tipo('2'), 2, 81, Mensagem},
         {Tipo('2'), 82, 161, Mensagem},
         {Tipo('2'), 162, 241, Mensagem},
         {Tipo('2'), 242, 321, Mensagem},
     }},
    // --- Banco do Brasil for SICOOB ---
    {{cobBancoDoBrasilSICOOB},
     TZuvoLayoutRemessa::c240,
     "the layout's Part (no manual kept: bb-cnab240-2017.txt is Banco do Brasil's own CNAB 240, whose "
     "segments put other data in these columns; the interest codes are its C018's)",
     {
         // The layout's movement codes and kinds of document.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=CancelarInstrucaoProtestoBaixa "
          "31=OutrasOcorrencias"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         {P, 59, 60, Especie, "02=DM 04=DS 07=LC 12=NP 17=RC 19=ND 20=NS"},
         // The interest with its code and no date (from the day after the due date); the discount
         // an amount up to its date, without a code (134-142 zeros).
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},
         {P, 0, 0, JurosData, "DiaSeguinte"},
         {P, 119, 133, JurosValor, "2"},
         {P, 0, 0, DescontoCodigo, "ValorAteData"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         {P, 196, 220, NumeroDocumento},
         // Protest: "0" without days, "1" with the calendar days after the due date.
         {P, 221, 221, ProtestoCodigo, "0=Nenhum 1=Corridos"},
         {P, 222, 223, ProtestoDias},
         // FEBRABAN's write-off code and days.
         {P, 224, 224, BaixaCodigo, "0=Nenhum 1=Baixar"},
         {P, 225, 227, BaixaDias},
         // The guarantor's document left-aligned and zero-filled on the right: a CPF ("01") in its
         // first eleven columns.
         {Q, 156, 166, AvalistaDocumento, "", "154-155=01"},
         {Q, 156, 169, AvalistaDocumento, "", "154-155!=01"},
         {Q, 170, 209, AvalistaNome},
     }},
    // --- Cecred (Ailos) ---
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept), which follows Banco do Brasil's CNAB 400 for seven-digit agreements "
     "(bb-cnab400-cbr641.txt gives the codes)",
     {
         {Tipo('7'), 111, 120, NumeroDocumento},
         // The commands of the layout's table.
         {Tipo('7'), 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=AlterarControleParticipante 08=AlterarNumeroControle 09=Protestar "
          "10=CancelarInstrucaoProtestoBaixa|CancelarInstrucaoProtesto 11=DispensarJuros "
          "12=AlterarNomeEnderecoSacado 31=OutrasOcorrencias 32=CancelarDesconto"},
         {Tipo('7'), 121, 126, Vencimento, "ddmmyy"},
         {Tipo('7'), 127, 139, ValorTitulo, "2"},
         {Tipo('7'), 148, 149, Especie, "01=DM 02=NP 03=NS 05=RC 08=LC 12=DS 13=ND"},
         {Tipo('7'), 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@392-393", "109-110!=02 109-110!=09"},
         // Banco do Brasil's "Para Comando 02 - Solicitação de Baixa": "44 – Baixar".
         {Tipo('7'), 157, 158, Instrucao, "44=Nenhum", "109-110=02"},
         // "Para Comando 09 – Instrução para Protestar": the term itself, "00" the bank's 5 business
         // days.
         {Tipo('7'), 157, 158, Instrucao, kProtestoCecred09, "109-110=09"},
         {Tipo('7'), 0, 0, JurosCodigo, "ValorDia"},
         {Tipo('7'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('7'), 161, 173, JurosValor, "2"},
         {Tipo('7'), 0, 0, DescontoCodigo, "ValorAteData"},
         {Tipo('7'), 174, 179, DescontoData, "ddmmyy"},
         {Tipo('7'), 180, 192, DescontoValor, "2"},
         {Tipo('7'), 206, 218, AbatimentoValor, "2"},
         {Tipo('7'), 352, 391, Mensagem},
         // The fine record of type 5.
         {Tipo('5'), 4, 4, MultaCodigo, "1=Valor 2=Percentual 9=Nenhuma", "002-003=99"},
         {Tipo('5'), 5, 10, MultaData, "ddmmyy", "002-003=99"},
         {Tipo('5'), 11, 22, MultaValor, "2", "002-003=99"},
     }},
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c240,
     "ailos-cecred-cnab240.txt",
     {
         // C004 "códigos utilizados pelo Sistema Ailos": 41 "Cancelar instrução automática de
         // protesto", 90 "Alterar tipo de emissão"; the text messages 95 and 96 no kind names.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=ConcederDesconto 08=CancelarDesconto 09=Protestar "
          "10=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo 11=SustarProtestoManterCarteira "
          "31=OutrasOcorrencias|AlterarOutrosDados|AlterarNomeEnderecoSacado 41=CancelarInstrucaoProtesto|NaoProtestar "
          "90=AlterarDadosEmissaoBloqueto 93=NegativacaoSerasa|PedidoNegativacao 94=ExcluirNegativacaoSerasa "
          "95=- 96=-"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         {P, 107, 108, Especie, "02=DM 04=DS"},  // C015
         {P, 63, 77, NumeroDocumento},                                     // C011
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
         // C019: "A data informada deverá ser maior que a Data de Vencimento".
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         {P, 127, 141, JurosValor, "2"},  // C020
         // C021: "'0' = Não assumirá Desconto, '1' = Valor Fixo Até a Data Informada".
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // C026: "1" protest in calendar days, "2" a negative listing via Serasa, "3" neither; C027
         // their days.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 3=Nenhum", "221!=2"},
         {P, 222, 223, ProtestoDias, "", "221!=2"},
         {P, 221, 221, NegativacaoCodigo, "2=Corridos", "221=2"},
         {P, 222, 223, NegativacaoDias, "", "221=2"},
         // C028: "'1' = Baixar / Devolver, '2' = Não Baixar / Não Devolver"; C029 calendar days,
         // blanks by default.
         {P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum"},
         {P, 225, 227, BaixaDias, "", "224=1"},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         {R, 18, 18, Desconto2Codigo, "0=Nenhum 1=ValorAteData"},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         {R, 42, 42, Desconto3Codigo, "0=Nenhum 1=ValorAteData"},
         {R, 43, 50, Desconto3Data, "ddmmyyyy"},
         {R, 51, 65, Desconto3Valor, "2"},
         // G073: "'1' = Valor Fixo, '2' = Percentual".
         {R, 66, 66, MultaCodigo, "1=Valor 2=Percentual", "075-089!=000000000000000"},
         {R, 67, 74, MultaData, "ddmmyyyy"},  // G074
         {R, 75, 89, MultaValor, "2", "075-089!=000000000000000"},
         {R, 100, 139, Mensagem},  // C037
         {R, 140, 179, Mensagem},
     }},
    // --- CrediSIS ---
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c240,
     "credisis-cnab240.txt",
     {
         // C004: "Alteração de dados" changes the due date, the value, the interest, the fine and
         // the discounts.
         {P, 16, 17, Movimento,
          "01=Registrar 31=AlterarDadosEmissaoBloqueto|AlterarOutrosDados|AlterarVencimento|AlterarValorTitulo|"
          "AlterarJurosMora|AlterarMulta|AlterarDesconto 50=Baixar|BaixaporPagtoDiretoCedente 51=CancelarInstrucao"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},  // C012
         {P, 86, 100, ValorTitulo, "2"},       // G070
         {P, 107, 108, Especie, "03=DMI 05=DSI 12=NP 17=RC 21=ME 23=NF"},  // C015
         {P, 63, 77, NumeroDocumento},                                     // C011
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
         // C019: "A data informada deverá ser maior que a Data de Vencimento".
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         // C020 carries no decimals of its own: the mask of C023 and G075, "04 casas decimais".
         {P, 127, 141, JurosValor, "4"},
         {P, 142, 142, DescontoCodigo, kCredisisDesconto240},  // C021
         {P, 143, 150, DescontoData, "ddmmyyyy"},                // C022
         {P, 151, 165, DescontoValor, "4"},                      // C023
         // C026: protest or, through Serasa, negative listing, each in calendar or business days.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum", "221!=4 221!=5 221!=6"},
         {P, 222, 223, ProtestoDias, "", "221!=4 221!=5 221!=6"},
         {P, 221, 221, NegativacaoCodigo, "4=Corridos 5=Uteis 6=Nenhum", "221!=1 221!=2 221!=3"},
         {P, 222, 223, NegativacaoDias, "", "221!=1 221!=2 221!=3"},
         {R, 18, 18, Desconto2Codigo, kCredisisDesconto240},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "4", "027-041=#"},
         {R, 42, 42, Desconto3Codigo, kCredisisDesconto240},
         {R, 43, 50, Desconto3Data, "ddmmyyyy", "051-065=#"},
         {R, 51, 65, Desconto3Valor, "4", "051-065=#"},
         // G073: "1 = Valor Fixo, 2 = Percentual".
         {R, 66, 66, MultaCodigo, "1=Valor 2=Percentual", "075-089!=000000000000000"},
         {R, 67, 74, MultaData, "ddmmyyyy", "075-089!=000000000000000"},
         {R, 75, 89, MultaValor, "4", "075-089!=000000000000000"},
     }},
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c400,
     "credisis-cnab400-v1.1-2017.txt",
     {
         // The detail is record "1", or "7" for an agreement of seven digits.
         {Tipo('1'), 111, 120, NumeroDocumento},  // RM.D.16
         {Tipo('7'), 111, 120, NumeroDocumento},
         // RM.D.8 "Código que identifica qual operação será executada sobre o título"; its 04
         // changes the due date, the limit date of payment, the value, the interest, the fine and
         // the discounts.
         {Tipo('1', '7'), 77, 78, Movimento,
          "01=Registrar 02=Baixar|BaixaporPagtoDiretoCedente 03=CancelarInstrucao "
          "04=AlterarDadosEmissaoBloqueto|AlterarOutrosDados|AlterarVencimento|AlterarValorTitulo|AlterarJurosMora|"
          "AlterarMulta|AlterarDesconto|AlterarPrazoLimiteRecebimento"},
         {Tipo('1', '7'), 121, 126, Vencimento, "ddmmyy"},   // RM.D.17
         {Tipo('1', '7'), 127, 139, ValorTitulo, "2"},       // RM.D.18
         {Tipo('1', '7'), 95, 96, Especie, "03=DMI 05=DSI 12=NP 17=RC 21=ME 23=NF"},  // RM.D.13
         // RM.D.14, RM.D.15, RM.D.36: "01- Cartório", "02 – Serasa", "03 - Nenhum".
         {Tipo('1'), 97, 97, ProtestoCodigo, "1=Uteis 2=Corridos", "100-101=01"},
         {Tipo('1'), 98, 99, ProtestoDias, "", "100-101=01"},
         {Tipo('1'), 97, 97, NegativacaoCodigo, "1=Uteis 2=Corridos", "100-101=02"},
         {Tipo('1'), 98, 99, NegativacaoDias, "", "100-101=02"},
         {Tipo('7'), 97, 97, ProtestoCodigo, "1=Uteis 2=Corridos", "100-101=01"},
         {Tipo('7'), 98, 99, ProtestoDias, "", "100-101=01"},
         {Tipo('7'), 97, 97, NegativacaoCodigo, "1=Uteis 2=Corridos", "100-101=02"},
         {Tipo('7'), 98, 99, NegativacaoDias, "", "100-101=02"},
         {Tipo('2'), 185, 283, Mensagem},                                  // RM.DO.12
         {Tipo('2'), 285, 299, JurosValor, "4"},                           // RM.DO.13, "ao dia"
         {Tipo('2'), 300, 300, JurosCodigo, "F=ValorDia P=TaxaDiaria I=Nenhum"},  // RM.DO.14
         // RM.DO.15 and RM.DO.16: no grace days after the due date.
         {Tipo('2'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('2'), 304, 318, MultaValor, "4"},                            // RM.DO.17
         {Tipo('2'), 319, 319, MultaCodigo, "F=Valor P=Percentual I=Nenhuma"},  // RM.DO.18
         {Tipo('2'), 0, 0, MultaData, "DiaSeguinte"},
         {Tipo('2'), 323, 328, DescontoData, "ddmmyy", "329-341=#"},
         {Tipo('2'), 329, 341, DescontoValor, "4", "329-341=#"},
         {Tipo('2'), 342, 342, DescontoCodigo, kCredisisDesconto400},
         {Tipo('2'), 343, 348, Desconto2Data, "ddmmyy", "349-361=#"},
         {Tipo('2'), 349, 361, Desconto2Valor, "4", "349-361=#"},
         {Tipo('2'), 362, 362, Desconto2Codigo, kCredisisDesconto400},
         {Tipo('2'), 363, 368, Desconto3Data, "ddmmyy", "369-381=#"},
         {Tipo('2'), 369, 381, Desconto3Valor, "4", "369-381=#"},
         {Tipo('2'), 382, 382, Desconto3Codigo, kCredisisDesconto400},
     }},
    // --- Unicred ---
    // The three Unicred layouts write the same segments P and R, Unicred do Brasil's (Unidade Porto
    // Alegre).
    {{cobUnicredRS, cobUnicredES, cobUnicredSC},
     TZuvoLayoutRemessa::c240,
     "unicred-cnab240-remessa.txt",
     {
         // C004 whole: 40, "Alteração de Carteira", to the wallet at 57-58.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 22=AlterarSeuNumero|AlterarControleParticipante "
          "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 25=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
          "26=ProtestoAutomatico 40=TransferenciaCarteira"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},  // C012
         {P, 86, 100, ValorTitulo, "2"},       // G070
         {P, 63, 77, NumeroDocumento},                                                          // C011
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=ValorMensal 4=TaxaDiaria 5=Nenhum"},  // C018
         // 119-126 "Filler": from the day after the due date.
         {P, 0, 0, JurosData, "DiaSeguinte"},
         {P, 127, 141, JurosValor, "2"},                           // C020
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData"},  // C021
         {P, 143, 150, DescontoData, "ddmmyyyy"},                   // C022
         {P, 151, 165, DescontoValor, "2"},                         // C023
         // G045: "somente quando ocorrer o envio da instrução de Concessão de Abatimento".
         {P, 181, 195, AbatimentoValor, "2", "016-017=04"},
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},  // C026
         {P, 222, 223, ProtestoDias},                                   // C027
         {Q, 155, 169, AvalistaDocumento},  // G006
         {Q, 170, 209, AvalistaNome},       // G013
         {R, 66, 66, MultaCodigo, "1=Valor 2=Percentual 3=Nenhuma"},    // C076
         // 67-74 "Filler": C077, "o sistema assume 1 (um) dia para início de cobrança da multa".
         {R, 0, 0, MultaData, "DiaSeguinte"},
         {R, 75, 89, MultaValor, "2"},  // C077
         {R, 100, 139, Mensagem},      // C037
         {R, 140, 179, Mensagem},
     }},
    {{cobUnicredES},
     TZuvoLayoutRemessa::c400,
     "unicred-cnab400-remessa.txt",
     {
         // "Identificação da Ocorrência".
         {Tipo('1'), 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 22=AlterarSeuNumero|AlterarNumeroControle "
          "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 25=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
          "26=ProtestoAutomatico 40=AlterarStatusDesconto"},
         {Tipo('1'), 121, 126, Vencimento, "ddmmyy"},
         {Tipo('1'), 127, 139, ValorTitulo, "2"},
         {Tipo('1'), 94, 94, MultaCodigo, "1=Valor 2=Percentual 3=Nenhuma"},
         {Tipo('1'), 95, 104, MultaValor, "2"},
         // 095 a 104: "o sistema assume 1 (um) dia para início de cobrança da multa após vencimento";
         // 161 a 173 the same for interest.
         {Tipo('1'), 0, 0, MultaData, "DiaSeguinte"},
         {Tipo('1'), 105, 105, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=ValorMensal 4=TaxaDiaria 5=Nenhum"},
         {Tipo('1'), 161, 173, JurosValor, "2"},
         {Tipo('1'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('1'), 111, 120, NumeroDocumento},
         {Tipo('1'), 150, 150, DescontoCodigo, "0=Nenhum 1=ValorAteData"},
         {Tipo('1'), 174, 179, DescontoData, "ddmmyy"},
         {Tipo('1'), 180, 192, DescontoValor, "2"},
         {Tipo('1'), 158, 158, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
         {Tipo('1'), 159, 160, ProtestoDias},
         // "somente no envio Campo 109 a 110 - 04 - Concessão de Abatimento".
         {Tipo('1'), 206, 218, AbatimentoValor, "2", "109-110=04"},
     }},
    {{cobUnicredRS},
     TZuvoLayoutRemessa::c400,
     "unicred-cnab240-400.txt",
     {
         {Tipo('1'), 111, 120, NumeroDocumento},
         // "Identificação ocorrência".
         {Tipo('1'), 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "08=AlterarNumeroControle|AlterarSeuNumero 09=Protestar 10=NaoProtestar "
          "18=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
          "19=CancelarInstrucaoProtesto|SustarProtestoManterCarteira 31=OutrasOcorrencias|AlterarOutrosDados"},
         {Tipo('1'), 121, 126, Vencimento, "ddmmyy"},
         {Tipo('1'), 127, 139, ValorTitulo, "2"},
         // "Desconto Bonificação por dia", up to the due date. 180-192 "será tratado como abatimento
         // enviado na entrada do título": no discount up to a date.
         {Tipo('1'), 0, 0, DescontoCodigo, "ValorDiaCorrido"},
         {Tipo('1'), 0, 0, DescontoData, "Vencimento"},
         {Tipo('1'), 83, 92, DescontoValor, "2"},
         // "o código “06” - (Protesto)", "o número de dias a protestar (mínimo 5 dias)".
         {Tipo('1'), 157, 158, Instrucao, "06=ProtestoCorridos@159-160 00=Nenhum"},
         // "Valor a ser cobrado por Dia Atraso. Enviar sempre em R$."
         {Tipo('1'), 0, 0, JurosCodigo, "ValorDia"},
         {Tipo('1'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('1'), 161, 173, JurosValor, "2"},
         {Tipo('1'), 206, 218, AbatimentoValor, "2"},
     }},
    // Unicred titles through Bradesco: Bradesco's detail, whose protest instruction the Unicred
    // takes with calendar days.
    {{cobUnicredSC},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt",
     {
         // "109 a 110 - Identificações de Ocorrência" whole; 21, a change of value with a new boleto,
         // no kind names.
         {Tipo('1'), 109, 110, Movimento,
          "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
          "06=AlterarVencimento 07=AlterarControleParticipante 08=AlterarSeuNumero|AlterarNumeroControle "
          "09=Protestar 18=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
          "19=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 20=AlterarValorTitulo 21=- "
          "22=TransfCessaoCreditoIDProd10 23=TransferenciaCarteira 24=DevTransferenciaCarteira "
          "31=AlterarOutrosDados|OutrasOcorrencias 45=PedidoNegativacao 46=ExcluirNegativacaoBaixar "
          "47=ExcluirNegativacaoManterEmCarteira 68=AcertarRateioCredito 69=CancelarRateioCredito"},
         {Tipo('1'), 121, 126, Vencimento, "ddmmyy"},
         {Tipo('1'), 127, 139, ValorTitulo, "2"},
         // "Espécie de Título", with CC for 31.
         {Tipo('1'), 148, 149, Especie, "01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 31=CC 32=BDP 99=OU"},
         // 066 "Se = 2 considerar percentual de multa. Se = 0, sem multa".
         {Tipo('1'), 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
         {Tipo('1'), 67, 70, MultaValor, "2"},
         {Tipo('1'), 0, 0, MultaData, "DiaSeguinte"},
         {Tipo('1'), 111, 120, NumeroDocumento},
         {Tipo('1'), 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160"},
         // "Valor a ser cobrado por Dia de Atraso".
         {Tipo('1'), 0, 0, JurosCodigo, "ValorDia"},
         {Tipo('1'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('1'), 161, 173, JurosValor, "2"},
         {Tipo('1'), 0, 0, DescontoCodigo, "ValorAteData"},
         {Tipo('1'), 174, 179, DescontoData, "ddmmyy"},
         {Tipo('1'), 180, 192, DescontoValor, "2"},
         {Tipo('1'), 206, 218, AbatimentoValor, "2"},
     }},
});

// The bank's answers to the instructions above, from the manuals' tables of return occurrences.
const bool kRespostas = RegistraRespostas({
    // "6.1 De instruções para cobrança" gives each instruction its "Confirmação" and "Rejeição"
    // (27 for a write-off and 30 for other data; 32 for the rest).
    {{cobSicred},
     TZuvoLayoutRemessa::c400,
     "sicredi-cnab400-2019.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarOutrosDados=33 OutrasOcorrencias=33 PedidoNegativacao=78 "
     "NegativacaoSerasa=78 NegativacaoSemProtesto=78 ExcluirNegativacaoManterEmCarteira=79 "
     "ExcluirNegativacaoSerasa=79 ExcluirNegativacaoBaixar=79 ExcluirNegativacaoSerasaBaixar=79",
     "32"},
    // C044; the changes of interest and discount are confirmed by no code of their own.
    {{cobSicred},
     TZuvoLayoutRemessa::c240,
     "sicredi-cnab240-2019.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 "
     "SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 AlterarOutrosDados=27 OutrasOcorrencias=27 "
     "NegativacaoSemProtesto=78 NegativacaoSerasa=78 PedidoNegativacao=78 ExcluirNegativacaoManterEmCarteira=79 "
     "ExcluirNegativacaoSerasa=79 ExcluirNegativacaoBaixar=79 ExcluirNegativacaoSerasaBaixar=79",
     "26"},
    // C044.
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c240,
     "ailos-cecred-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 "
     "SustarProtestoManterCarteira=20 OutrasOcorrencias=27 AlterarOutrosDados=27 AlterarNomeEnderecoSacado=42 "
     "CancelarInstrucaoProtesto=46 NaoProtestar=46 NegativacaoSerasa=93 PedidoNegativacao=93 "
     "ExcluirNegativacaoSerasa=94",
     "26"},
    // The layout's table of CNAB 400 return codes (the bank keeps no CNAB 400 manual).
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c400,
     "the layout's Part",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=24 CancelarInstrucaoProtesto=24",
     "26"},
    // C044: "64 = Confirmação da Alteração", "66 = Cancelamento", "67 = Alteração Rejeitada". The
    // one confirmation of a change of data is no answer of its own to a change of the due date,
    // the value, the interest, the fine or a discount: those are left out.
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c240,
     "credisis-cnab240.txt",
     "Baixar=09 BaixaporPagtoDiretoCedente=09 CancelarInstrucao=66 AlterarDadosEmissaoBloqueto=64 "
     "AlterarOutrosDados=64",
     "67"},
    // RT.D.8, in the same way.
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c400,
     "credisis-cnab400-v1.1-2017.txt",
     "Baixar=03 BaixaporPagtoDiretoCedente=03 CancelarInstrucao=04 AlterarDadosEmissaoBloqueto=07 "
     "AlterarOutrosDados=07",
     "08"},
    // The answers the layout reads: its own table of return codes (no manual is kept).
    {{cobBancoDoBrasilSICOOB},
     TZuvoLayoutRemessa::c240,
     "the layout's Part",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=31 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=24",
     "03"},
    // "Identificação da Ocorrência (109 a 110)" of the return.
    {{cobBradescoSICOOB},
     TZuvoLayoutRemessa::c400,
     "sicoob-via-bradesco-cnab400.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtesto=20 "
     "SustarProtestoManterCarteira=20 OutrasOcorrencias=33 AlterarOutrosDados=33",
     "32"},
    // Unicred do Brasil's returns (Unicred ES's, both families) answer every instruction with
    // "02 - Instrução Confirmada" or "03 - Instrução Rejeitada" and name the instruction only in the
    // complement ("Tipo de Instrução Origem"): no occurrence of their own names an instruction, so
    // they have no entry here. Bank 091's CNAB 240 return names each (C044).
    {{cobUnicredRS},
     TZuvoLayoutRemessa::c240,
     "unicred-cnab240-400.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarSeuNumero=41 AlterarControleParticipante=41 AlterarDadosPagador=42 "
     "AlterarNomeEnderecoSacado=42",
     "26"},
    // Unicred SC's CNAB 240 return is Bradesco's (C044).
    {{cobUnicredSC},
     TZuvoLayoutRemessa::c240,
     "bradesco-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarControleParticipante=41 AlterarDadosPagador=42 "
     "AlterarNomeEnderecoSacado=42",
     "26"},
    // "Identificação da Ocorrência" of the return.
    {{cobUnicredRS},
     TZuvoLayoutRemessa::c400,
     "unicred-cnab240-400.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 NaoProtestar=21 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtesto=20 "
     "SustarProtestoManterCarteira=20 OutrasOcorrencias=33 AlterarOutrosDados=33",
     "32"},
    // Bradesco's return, read with Bradesco's table.
    {{cobUnicredSC},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarControleParticipante=21 AlterarOutrosDados=33 OutrasOcorrencias=33",
     "32"},
    // "04.Retorno CNAB400" answers a write-off at the beneficiary's request (10), a new due date
    // (14), the protest instruction (23, "Encaminhado a Protesto: Identifica o recebimento da
    // instrução de protesto") and other data (27); its table has no code for a rejected instruction.
    {{cobBancoob},
     TZuvoLayoutRemessa::c400,
     "sicoob-cnab240-400-2017.txt",
     "Baixar=10 AlterarVencimento=14 ProrrogarVencimento=14 Protestar=23 OutrasOcorrencias=27 AlterarOutrosDados=27",
     ""},
    // "06.Retorno CNAB240", 07.3T.
    {{cobBancoob},
     TZuvoLayoutRemessa::c240,
     "sicoob-cnab240-400-2017.txt",
     "Baixar=09 AlterarVencimento=14 ProrrogarVencimento=14 Protestar=19 CancelarInstrucaoProtestoBaixa=20 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtesto=20 SustarProtestoManterCarteira=20 "
     "OutrasOcorrencias=27 AlterarOutrosDados=27",
     "26"},
});

}  // namespace
}  // namespace tavro::teste
