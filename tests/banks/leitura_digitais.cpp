// The remittances of ABC Brasil, BTG Pactual, C6, Pefisa, Rendimento, Inter, BS2, Original,
// Votorantim, Fibra, Industrial do Brasil and Daycoval as the banks read them.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr Registro kDetalhe = Tipo('1'), kMensagens = Tipo('2'), kSacador = Tipo('5');

// FEBRABAN's C021 (Código do Desconto 1 / 2 / 3).
constexpr const char* kDescontoFebraban =
    "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 4=ValorDiaUtil 5=PercentualDiaCorrido "
    "6=PercentualDiaUtil 7=Cancelamento";

// The CNAB 400 columns most of these records share: interest only as an amount a day, one
// discount up to its date, the abatement.
const std::vector<Campo> kJurosDescontoAbatimento400 = {
    {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
    {kDetalhe, 161, 173, JurosValor, "2"},
    {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
    {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
    {kDetalhe, 180, 192, DescontoValor, "2"},
    {kDetalhe, 206, 218, AbatimentoValor, "2"},
};

// The AUTBANK detail (Rendimento, Fibra; Original and Industrial do Brasil write it too): the fine
// by code, and the calendar days after the due date it runs from (notes 11 and 13), the interest
// ("Valor de mora por dia de atraso") from the day after the due date, and the document number.
const std::vector<Campo> kAutbankDetalhe = Junta({kJurosDescontoAbatimento400, {
    {kDetalhe, 90, 90, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
    {kDetalhe, 104, 105, MultaData, "dias"},
    {kDetalhe, 111, 120, NumeroDocumento},
    {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
}});

// The AUTBANK guarantor: its name in the detail (note 10), its document in the Sacador record.
const std::vector<Campo> kAutbankSacador = {
    {kDetalhe, 352, 381, AvalistaNome},
    {kSacador, 124, 137, AvalistaDocumento},
};

// The fine's amount or rate (note 12: "Quando taxa, utilizar 4 casas decimais").
const Campo kAutbankMulta = {kDetalhe, 91, 103, MultaValor, "Valor:2 Percentual:4"};

// The AUTBANK message record: "2", "0" and five free lines of 69.
const std::vector<Campo> kAutbankMensagens = {
    {kMensagens, 3, 71, Mensagem},    {kMensagens, 72, 140, Mensagem},  {kMensagens, 141, 209, Mensagem},
    {kMensagens, 210, 278, Mensagem}, {kMensagens, 279, 347, Mensagem},
};

// C6's type 1 record, which Pefisa writes as the first 400 of its 710 characters, and the type 2
// record of four message lines.
const std::vector<Campo> kC6Detalhe = Junta({kJurosDescontoAbatimento400, {
    {kDetalhe, 38, 62, NumeroDocumento},
    {kDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160", "109-110!=31"},
    // The base rule its Part gives the columns: movement 31 writes "9999" there, or the title's
    // protest where it has one.
    {kDetalhe, 157, 158, Instrucao, "99=Nenhum 06=ProtestoCorridos@159-160", "109-110=31"},
    {kDetalhe, 386, 391, JurosData, "ddmmyy"},
    {kDetalhe, 193, 198, MultaData, "ddmmyy"},
    {kDetalhe, 382, 382, MultaCodigo, "0=Nenhuma 2=Percentual"},
    {kDetalhe, 383, 384, MultaValor, "0"},
    {kMensagens, 2, 81, Mensagem},
    {kMensagens, 82, 161, Mensagem},
    {kMensagens, 162, 241, Mensagem},
    {kMensagens, 242, 321, Mensagem},
}});

// FEBRABAN's segments P, Q and R as ABC Brasil and BTG Pactual write them.
const std::vector<Campo> kFebraban240 = {
    {P, 63, 77, NumeroDocumento},                                    // G072
    {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
    // C019: "A data informada deverá ser maior que a Data de Vencimento".
    {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
    {P, 127, 141, JurosValor, "2"},                                  // C020
    {P, 142, 142, DescontoCodigo, kDescontoFebraban},
    {P, 143, 150, DescontoData, "ddmmyyyy"},
    {P, 151, 165, DescontoValor, "2"},
    {P, 181, 195, AbatimentoValor, "2"},
    {P, 222, 223, ProtestoDias},                                     // C027
    {P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum"},                 // C028
    {P, 225, 227, BaixaDias},                                        // C029, calendar days
    {Q, 155, 169, AvalistaDocumento},
    {Q, 170, 209, AvalistaNome},
    {R, 18, 18, Desconto2Codigo, kDescontoFebraban},
    {R, 19, 26, Desconto2Data, "ddmmyyyy"},
    {R, 27, 41, Desconto2Valor, "2"},
    {R, 42, 42, Desconto3Codigo, kDescontoFebraban},
    {R, 43, 50, Desconto3Data, "ddmmyyyy"},
    {R, 51, 65, Desconto3Valor, "2"},
    {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},      // G073
    {R, 67, 74, MultaData, "ddmmyyyy"},                              // G074
    {R, 75, 89, MultaValor, "2"},                                    // G075
};


// What each record asks of the bank (Movimento), the due date and value it registers and its kind
// of document (Especie), by layout; the manual each is typed from is the table's below.
std::vector<Campo> Proprios400(const char* movimentos, const char* especies) {
  return {
      {kDetalhe, 109, 110, Movimento, movimentos},
      {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
      {kDetalhe, 127, 139, ValorTitulo, "2"},
      {kDetalhe, 148, 149, Especie, especies},
  };
}

std::vector<Campo> Proprios240(const char* movimentos, const char* especies) {
  return {
      {P, 16, 17, Movimento, movimentos},  // C004
      {P, 78, 85, Vencimento, "ddmmyyyy"},
      {P, 86, 100, ValorTitulo, "2"},
      {P, 107, 108, Especie, especies},    // C015
  };
}

// The AUTBANK manuals' N 6 (rendimento-cnab400.txt, fibra-cnab400.txt), by their codes; each bank
// gives the kinds its own abbreviations. Rendimento's N 4 whole: 07 "Alteração de Campo Livre" and
// 08 "Alteração de Seu Número" are "(não disponível)", which the layout refuses.
constexpr const char* kMovimentosRendimento =
    "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 07=- 08=- "
    "09=Protestar 10=NaoProtestar 18=SustarProtesto|CancelarInstrucaoProtestoBaixa "
    "47=AlteracaoValorNominal|AlterarValorTitulo";
constexpr const char* kMovimentosC6 =
    "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 07=AlterarUsoEmpresa "
    "09=Protestar 10=NaoProtestar 18=CancelarInstrucaoProtestoBaixa 19=CancelarInstrucaoProtesto "
    "31=OutrasOcorrencias 34=BaixaporPagtoDiretoCedente 90=OutrasAlteracoes";
constexpr const char* kMovimentosPefisa =
    "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 07=AlterarUsoEmpresa "
    "09=Protestar 18=CancelarInstrucaoProtestoBaixa 19=CancelarInstrucaoProtesto 31=OutrasAlteracoes";

const bool kRegistrado = RegistraLeituras({
    // ABC Brasil's CNAB 400 is Santander's record (bank "033" in the header and the detail); no
    // manual of ABC's is kept: its Part is the source, with Santander's words where the Part gives a
    // column no meaning (santander-cnab400-2018.txt: 078 "Informação de multa = 4", 161-173 "Valor
    // de mora a ser cobrado por dia de atraso", 06 "PROTESTAR (VIDE POSIÇÃO392/393)").
    {{cobBancoABCBrasil},
     TZuvoLayoutRemessa::c400,
     "Part (ABC Brasil CNAB 400), santander-cnab400-2018.txt",
     Junta({kJurosDescontoAbatimento400, {
         {kDetalhe, 78, 78, MultaCodigo, "0=Nenhuma 4=Percentual"},
         {kDetalhe, 79, 82, MultaValor, "2"},
         {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
         {kDetalhe, 102, 107, JurosData, "ddmmyy"},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@392-393"},
         {kDetalhe, 159, 160, Instrucao, "00=Nenhum 06=ProtestoCorridos@392-393"},
         // The guarantor's name, for a beneficiary who is a person.
         {kDetalhe, 352, 381, AvalistaNome, "", "002-003=01"},
         // One type 2 record per message line: the first one is read.
         {kMensagens, 50, 99, Mensagem},
     }, Proprios400("01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                    "07=AlterarControleParticipante 08=AlterarNumeroControle|AlterarSeuNumero 09=Protestar "
                    "18=CancelarInstrucaoProtesto|SustarProtesto 98=NaoProtestar",
                    "01=DM 02=NP 03=NS 05=RC 06=DS 07=LC")})},
    // FEBRABAN's CNAB 240 (febraban-cnab240-v10-btg.txt); no manual of ABC's is kept: its Part is the
    // source of its movement codes and its one kind of document.
    {{cobBancoABCBrasil},
     TZuvoLayoutRemessa::c240,
     "febraban-cnab240-v10-btg.txt, Part (ABC Brasil CNAB 240)",
     Junta({kFebraban240, {
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},  // C026
         // Segment S of kind 1: the message printed on line 01, the title's first two lines.
         {S, 21, 90, Mensagem, "", "018=1"},
         {S, 91, 160, Mensagem, "", "018=1"},
     }, Proprios240("01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                    "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=SustarProtestoBaixarTitulo "
                    "11=SustarProtestoManterCarteira 30=RecusaAlegacaoSacado|RecusaAlegacaoPagador",
                    "02=DM")})},
    // BTG's translation of FEBRABAN's CNAB 240 (btg-tradutor-cnab.txt, febraban-cnab240-v10-btg.txt).
    // Its C004 whole: 40 "Alteração de Carteira" and 43 "Transferência de carteira/modalidade de
    // cobrança" no kind names; 19 (the receiving limit), 33 (the shares of the credit), 44 (the
    // collection contract), 45 (the negative listing) and 48 (the minimum payment) change what no
    // field the layout writes carries, and the layout refuses them.
    {{cobBTGPactual},
     TZuvoLayoutRemessa::c240,
     "btg-tradutor-cnab.txt, febraban-cnab240-v10-btg.txt",
     Junta({kFebraban240, {
         // "Mensagem 3" and "Mensagem 4" of segment R, then segment S of kind 2 (C037).
         {R, 100, 139, Mensagem},
         {R, 140, 179, Mensagem},
         {S, 19, 58, Mensagem, "", "018=2"},
         {S, 59, 98, Mensagem, "", "018=2"},
         {S, 99, 138, Mensagem, "", "018=2"},
         {S, 139, 178, Mensagem, "", "018=2"},
         {S, 179, 218, Mensagem, "", "018=2"},
         // C026 of the bank's translator, its protest for bankruptcy purposes among them.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum 4=Uteis 5=Corridos"},
     }, Proprios240("01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
                    "06=AlterarVencimento 07=ConcederDesconto 08=CancelarDesconto 09=Protestar "
                    "10=SustarProtestoBaixarTitulo 11=SustarProtestoManterCarteira|SustarProtesto 12=AlterarJurosMora "
                    "13=DispensarJuros 14=AlterarMulta 15=DispensarMulta 16=AlterarDesconto 17=NaoConcederDesconto "
                    "18=AlterarValorAbatimento 19=AlterarPrazoLimiteRecebimento 20=DispensarPrazoLimiteRecebimento "
                    "21=AlterarNumeroTituloBeneficiario 22=AlterarControleParticipante "
                    "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 24=AlterarDadosSacadorAvalista "
                    "30=RecusaAlegacaoPagador 31=AlterarOutrosDados 33=AlterarDadosRateioCredito 34=PedidoCancelamentoDadosRateioCredito "
                    "35=PedidoDesagendamentoDebietoAutom 40=- 41=CancelarInstrucaoProtesto 42=AlterarEspecieTitulo "
                    "43=- 44=AlterarContratoCobran 45=NegativacaoSemProtesto 46=BaixaTituloNegativadoSemProtesto 47=AlteracaoValorNominal 48=AlterarValorMinimo",
                    // C015 whole.
                    "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM "
                    "15=TS 16=NS 17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR 26=WAA 27=DAE 28=DAM "
                    "29=DAU 30=EC 31=CC 32=BDP 33=BDA 99=OU")})},
    // No manual of C6's is kept: its Part is the source. 157-160 is the protest instruction with its
    // days; the fine is a whole percentage from the date at 193-198.
    {{cobBancoC6},
     TZuvoLayoutRemessa::c400,
     "Part (C6 CNAB 400)",
     Junta({kC6Detalhe, Proprios400(kMovimentosC6, "01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 32=BDP 99=OU")})},
    // Pefisa writes C6's record and 400 more columns: the second and third discounts, amounts up to
    // their dates. No manual kept: its Part is the source.
    {{cobBancoPefisa},
     TZuvoLayoutRemessa::c400,
     "Part (Pefisa CNAB 400)",
     Junta({kC6Detalhe, {
         {kDetalhe, 0, 0, Desconto2Codigo, "ValorAteData"},
         {kDetalhe, 642, 647, Desconto2Data, "ddmmyy", "642-647=#"},
         {kDetalhe, 648, 660, Desconto2Valor, "2", "648-660=#"},
         {kDetalhe, 0, 0, Desconto3Codigo, "ValorAteData"},
         {kDetalhe, 661, 666, Desconto3Data, "ddmmyy", "661-666=#"},
         {kDetalhe, 667, 679, Desconto3Valor, "2", "667-679=#"},
     }, Proprios400(kMovimentosPefisa, "01=DM 02=DS 03=NP 04=NS 05=REC 06=LC 07=FC 08=CN 09=CT 10=CQ 11=CS 12=MS "
                                       "13=ND 15=DD 17=CPS 31=FT 99=OUT")}),
     710},
    {{cobBancoRendimento},
     TZuvoLayoutRemessa::c400,
     "rendimento-cnab400.txt",
     Junta({kAutbankDetalhe, {
         kAutbankMulta,
         // N 9: "10" never protests; otherwise the days of 392-393 ("Prazo: Quantidade de dias
         // para início da Ação de Protesto").
         {kDetalhe, 157, 158, Instrucao, "00=ProtestoCorridos@392-393 10=Nenhum"},
     }, kAutbankSacador, kAutbankMensagens,
            Proprios400(kMovimentosRendimento, "01=DM 02=NP 03=CH 04=LC 05=RC 08=AP 12=DS 31=CC 99=OU")})},
    {{cobBancoFibra},
     TZuvoLayoutRemessa::c400,
     "fibra-cnab400.txt",
     Junta({kAutbankDetalhe, {
         kAutbankMulta,
         // N° 9: "09" protests after the days of 392-393, "10" never.
         {kDetalhe, 157, 158, Instrucao, "09=ProtestoCorridos@392-393 10=Nenhum"},
     }, kAutbankSacador, kAutbankMensagens,
            // N° 4 and N° 6.
            Proprios400("01=Registrar 02=Baixar 04=ConcederAbatimento 06=AlterarVencimento 09=Protestar "
                        "18=SustarProtesto|CancelarInstrucaoProtestoBaixa",
                        "01=DM 02=NP 03=CQ 04=LC 05=REC 08=AS 12=DS 31=CC 99=OUT")})},
    // Original and Industrial do Brasil write the AUTBANK record; no manual of theirs is kept: their
    // Parts are the source, with Rendimento's words for the columns they give no meaning.
    {{cobBancoOriginal},
     TZuvoLayoutRemessa::c400,
     "Part (Original CNAB 400), rendimento-cnab400.txt",
     Junta({kAutbankDetalhe, {
         // Its Part writes the rate with two decimals, as the amount.
         {kDetalhe, 91, 103, MultaValor, "Valor:2 Percentual:2"},
         {kDetalhe, 157, 158, Instrucao, "00=ProtestoCorridos@392-393 10=Nenhum"},
     }, kAutbankMensagens, Proprios400("01=Registrar", "01=DM 02=NP 03=CH 04=LC 05=RC 08=AP 12=DS 99=OU")})},
    {{cobBancoIndustrialBrasil},
     TZuvoLayoutRemessa::c400,
     "Part (Industrial do Brasil CNAB 400), rendimento-cnab400.txt",
     Junta({kAutbankDetalhe, {
         kAutbankMulta,
         {kDetalhe, 157, 158, Instrucao, "00=ProtestoCorridos@392-393 10=Nenhum"},
         // "03 – CPF do sacador – 04 –CNPJ do sacador" at 002-003, its number at 004-017.
         {kDetalhe, 4, 17, AvalistaDocumento, "", "002-003!=01 002-003!=02"},
         {kDetalhe, 352, 381, AvalistaNome},
     }, Proprios400("01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                    "09=Protestar 10=NaoProtestar 18=SustarProtesto 47=AlterarValorTitulo|AlteracaoValorNominal",
                    "01=DM 02=NP 03=CHQ 04=LC 05=RC 08=AS 12=DS 31=CC 99=OUT")})},
    // No manual of Daycoval's is kept: its Part is the source (AUTBANK's detail without fine, its
    // message record of 69-character lines). The protest term goes where the AUTBANK manuals read it
    // ("Prazo", 392-393), beside the "00" the detail always writes at 157-158; zero days, none.
    {{cobDaycoval},
     TZuvoLayoutRemessa::c400,
     "Part (Daycoval CNAB 400)",
     Junta({kJurosDescontoAbatimento400, {
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 352, 381, AvalistaNome},
         // Its message record: the first four lines of 69.
         {kMensagens, 3, 71, Mensagem},
         {kMensagens, 72, 140, Mensagem},
         {kMensagens, 141, 209, Mensagem},
         {kMensagens, 210, 278, Mensagem},
         {kDetalhe, 157, 158, Instrucao, "00=ProtestoCorridos@392-393", "392-393!=00"},
     }, Proprios400("01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                    "07=AlterarUsoEmpresa 08=AlterarSeuNumero 09=Protestar 10=NaoProtestar 11=DispensarJuros "
                    "18=SustarProtesto|CancelarInstrucaoProtestoBaixa",
                    "01=DM 05=RC 12=DS 99=OU")})},
    {{cobBancoInter},
     TZuvoLayoutRemessa::c400,
     "inter-cnab400.txt",
     {
         {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {kDetalhe, 67, 79, MultaValor, "2", "066=1"},
         // "preencher percentual de multa com 2 casas decimais".
         {kDetalhe, 80, 83, MultaValor, "2", "066=2"},
         {kDetalhe, 84, 89, MultaData, "ddmmyy"},
         {kDetalhe, 111, 120, NumeroDocumento},
         // 160: "Se = 1, valor fixo de juros/mora", "Valor a ser cobrado por dia de atraso"; "Se = 2,
         // percentual de juros/mora", "o percentual a ser cobrado por dia de atraso".
         {kDetalhe, 160, 160, JurosCodigo, "0=Nenhum 1=ValorDia 2=TaxaDiaria"},
         {kDetalhe, 161, 173, JurosValor, "2", "160=1"},
         {kDetalhe, 174, 177, JurosValor, "2", "160=2"},
         {kDetalhe, 178, 183, JurosData, "ddmmyy"},
         // Notes, 184: the kinds of FEBRABAN's C021 under codes of Inter's own.
         {kDetalhe, 184, 184, DescontoCodigo,
          "0=Nenhum 1=ValorAteData 2=ValorDiaCorrido 3=ValorDiaUtil 4=PercentualAteData 5=PercentualDiaCorrido "
          "6=PercentualDiaUtil"},
         {kDetalhe, 185, 197, DescontoValor, "2", "184!=4 184!=5 184!=6"},
         {kDetalhe, 198, 201, DescontoValor, "2", "184!=1 184!=2 184!=3"},
         {kDetalhe, 202, 207, DescontoData, "ddmmyy"},
         {kDetalhe, 208, 220, AbatimentoValor, "2"},
         {kDetalhe, 325, 394, Mensagem},
         {kMensagens, 2, 79, Mensagem},
         {kMensagens, 80, 157, Mensagem},
         {kMensagens, 158, 235, Mensagem},
         {kMensagens, 236, 313, Mensagem},
         // The type 2 record's second and third discounts, without a code: "Valor fixo desconto 2"
         // or "Percentual desconto 2", up to "Data limite para concessão de desconto 2".
         {kMensagens, 0, 0, Desconto2Codigo, "ValorAteData", "320-332!=0000000000000"},
         {kMensagens, 0, 0, Desconto2Codigo, "PercentualAteData", "333-336!=0000"},
         {kMensagens, 314, 319, Desconto2Data, "ddmmyy"},
         {kMensagens, 320, 332, Desconto2Valor, "2", "333-336=0000"},
         {kMensagens, 333, 336, Desconto2Valor, "2", "333-336!=0000"},
         {kMensagens, 0, 0, Desconto3Codigo, "ValorAteData", "353-365!=0000000000000"},
         {kMensagens, 0, 0, Desconto3Codigo, "PercentualAteData", "366-369!=0000"},
         {kMensagens, 347, 352, Desconto3Data, "ddmmyy"},
         {kMensagens, 353, 365, Desconto3Valor, "2", "366-369=0000"},
         {kMensagens, 366, 369, Desconto3Valor, "2", "366-369!=0000"},
         // "01 (Remessa)" is the whole of the manual's movement codes; its kinds of document are the
         // remittance's "99 (Outros)" and the return's "01 – Duplicata Mercantil".
         {kDetalhe, 109, 110, Movimento, "01=Registrar"},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         {kDetalhe, 148, 149, Especie, "01=DM 99=OU"},
     }},
    // No manual of BS2's is kept: its Part is the source (layout version 1, the default: the
    // abatement's columns hold the payment limit).
    {{cobBS2},
     TZuvoLayoutRemessa::c400,
     "Part (BS2 CNAB 400)",
     {
         {kDetalhe, 18, 31, AvalistaDocumento, "", "017!=0"},
         {kDetalhe, 91, 91, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {kDetalhe, 92, 103, MultaValor, "2", "091=1"},
         {kDetalhe, 104, 107, MultaValor, "2", "091=2"},
         {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
         {kDetalhe, 112, 121, NumeroDocumento, "zeros"},
         {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 162, 173, JurosValor, "2"},
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kDetalhe, 174, 181, DescontoData, "ddmmyyyy"},
         {kDetalhe, 182, 194, DescontoValor, "2"},
         {kDetalhe, 110, 111, Movimento, "01=Registrar 09=Baixar"},
         {kDetalhe, 122, 129, Vencimento, "ddmmyyyy"},
         {kDetalhe, 130, 142, ValorTitulo, "2"},
         {kDetalhe, 149, 149, Especie, "0=DM 6=DS 9=OUT"},
     }},
    // No manual of Votorantim's is kept: its Part is the source. 124-127 are two instructions, "06"
    // protesting after the days of 375-376.
    {{cobBancoVotorantim},
     TZuvoLayoutRemessa::c400,
     "Part (Votorantim CNAB 400)",
     {
         {kDetalhe, 78, 87, NumeroDocumento, "zeros"},
         {kDetalhe, 124, 125, Instrucao, "00=Nenhum 06=ProtestoCorridos@375-376"},
         {kDetalhe, 126, 127, Instrucao, "00=Nenhum 06=ProtestoCorridos@375-376"},
         // 36, "protestar urgente", asks the protest by itself where the title gives no days.
         {kDetalhe, 76, 77, Instrucao, "36=ProtestoCorridos:0", "076-077=36 375-376=00"},
         {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 138, 150, JurosValor, "2"},
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kDetalhe, 151, 156, DescontoData, "ddmmyy"},
         {kDetalhe, 157, 169, DescontoValor, "2"},
         {kDetalhe, 183, 195, AbatimentoValor, "2"},
         {kDetalhe, 329, 368, AvalistaNome},
         // The Part's codes whole: 12 to 15 change the minimum and maximum percentages and the count
         // of installments, which the record has no field for; the layout refuses them.
         {kDetalhe, 76, 77, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 06=ProrrogarVencimento 07=AlteracaoValorNominal "
          "08=AlterarVencimento 09=NaoBaixarAutomaticamente 10=NaoProtestar 11=AlterarNumeroDiasProtesto 12=AlteracaoPercentualParaMinimo "
          "13=AlteracaoPercentualParaMaximo 14=AlteracaoPercentualParaMinimoMaximo 15=AlteracaoQuantidadeParcela "
          "18=SustarProtesto 36=ProtestarUrgente 48=RegistrarDireta"},
         {kDetalhe, 88, 93, Vencimento, "ddmmyy"},
         {kDetalhe, 94, 106, ValorTitulo, "2"},
         {kDetalhe, 115, 116, Especie, "01=DM 08=DS 31=CC"},
     }},
});

// The banks' answers to the instructions their remittances send, typed from the return occurrence
// tables of the same sources as the reading tables above. ABC Brasil's CNAB 400 return is not
// read; Inter and Original send no instruction.
// The records of each remittance as the manuals picture them: the numeric columns ("9", "Num",
// "N") of every record each layout writes. A check digit that may be a letter (C6's and Pefisa's
// "P" at 074) and the fields the Parts let be blank are left out.

// The AUTBANK frame (rendimento-cnab400.txt, fibra-cnab400.txt): header, "Registro de Transação",
// "Registro de Mensagem" (a "2" and a "Zero"), "Registro Sacador", "Registro de Nota Fiscal
// Eletrônica" of three invoices, trailer. 108 (the wallet, "D" at Fibra) and 394 (the currency)
// are "X".
constexpr Figura kAutbankCabecalho{Cabecalho, "1 2 10-11 77-79 95-100 395-400"};
constexpr Figura kAutbankDetalheFigura{
    kDetalhe, "1 2-3 4-17 63-73 90 91-103 104-105 109-110 121-126 127-139 140-142 143-146 147 151-156 157-158 "
              "159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 392-393 395-400"};
constexpr Figura kAutbankMensagensFigura{kMensagens, "2 395-400"};
constexpr Figura kAutbankSacadorFigura{kSacador, "1 122-123 124-137 190-197 395-400"};
constexpr Figura kAutbankNotasFigura{
    Tipo('4'), "1 17-29 30-37 38-81 97-109 110-117 118-161 177-189 190-197 198-241 395-400"};
constexpr Figura kTrailer400{Trailer, "1 395-400"};
// 3.2: "O registro de mensagens deve vir acompanhado do respectivo registro de entrada de título
// (Ocorrência 01 - Entrada)".
const std::vector<Seguimento> kAutbankSeguimentos = {{kMensagens, "01"}};

// FEBRABAN's CNAB 240 (febraban-cnab240-v10-btg.txt), as far as ABC Brasil and BTG Pactual write
// the same: the segments' common opening, the trailers.
constexpr const char* kAberturaSegmento = "1-3 4-7 8 9-13 16-17";
constexpr Figura kFebrabanTrailerLote{TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"};
constexpr Figura kFebrabanTrailer{Trailer, "1-3 4-7 8 18-23 24-29 30-35"};

// C6's type 1 record as its Part writes it, which Pefisa writes as its first 400 columns (less the
// bank at 083-085): the numbers the Part zero-fills. The account (018-029) is blank-filled.
constexpr const char* kC6Numericos =
    "1 2-3 4-17 63 64-73 107-108 109-110 121-126 127-139 148-149 151-156 157-158 159-160 161-173 174-179 180-192 "
    "193-198 206-218 219-220 221-234 327-334 382 383-384 386-391 392-393 395-400";

const bool kFiguras = RegistraFiguras({
    {{cobBancoRendimento},
     TZuvoLayoutRemessa::c400,
     "rendimento-cnab400.txt",
     {kAutbankCabecalho, kAutbankDetalheFigura, kAutbankMensagensFigura, kAutbankSacadorFigura, kTrailer400},
     kAutbankSeguimentos},
    {{cobBancoFibra},
     TZuvoLayoutRemessa::c400,
     "fibra-cnab400.txt",
     {kAutbankCabecalho, kAutbankDetalheFigura, kAutbankMensagensFigura, kAutbankSacadorFigura, kAutbankNotasFigura,
      kTrailer400},
     kAutbankSeguimentos},
    // No manual of Original's or Industrial do Brasil's is kept: their Parts write the AUTBANK frame,
    // pictured as its manual pictures it.
    {{cobBancoOriginal},
     TZuvoLayoutRemessa::c400,
     "Part (Original CNAB 400), rendimento-cnab400.txt",
     {kAutbankCabecalho, kAutbankDetalheFigura, kAutbankMensagensFigura, kTrailer400}},
    {{cobBancoIndustrialBrasil},
     TZuvoLayoutRemessa::c400,
     "Part (Industrial do Brasil CNAB 400), rendimento-cnab400.txt",
     {kAutbankCabecalho, kAutbankDetalheFigura, kAutbankSacadorFigura, kAutbankNotasFigura, kTrailer400}},
    // No manual of Daycoval's is kept: its Part, on the AUTBANK frame but for the nosso número
    // (063-070, then 071-083 blank) and an invoice a record.
    {{cobDaycoval},
     TZuvoLayoutRemessa::c400,
     "Part (Daycoval CNAB 400), rendimento-cnab400.txt",
     {kAutbankCabecalho,
      {kDetalhe, "1 2-3 4-17 63-70 109-110 121-126 127-139 140-142 143-147 151-156 157-158 159-160 161-173 174-179 "
                 "180-192 193-205 206-218 219-220 221-234 327-334 392-393 395-400"},
      kAutbankMensagensFigura,
      {Tipo('4'), "1 17-29 30-37 38-81 395-400"},
      kTrailer400}},
    // No manual of C6's or Pefisa's is kept: their Parts. Pefisa's detail goes on to 710: the
    // beneficiary's document and postal code, the payment kind; the second and third discounts,
    // the minimum and maximum and the count of partial payments are blank where the title has none.
    {{cobBancoC6},
     TZuvoLayoutRemessa::c400,
     "Part (C6 CNAB 400)",
     {{Cabecalho, "1 2 10-11 27-38 77-79 95-100 109-120 387-394 395-400"},
      {kDetalhe, kC6Numericos},
      {kDetalhe, "83-85"},
      {kMensagens, "1 376-381 382-394 395-400"},
      kTrailer400}},
    {{cobBancoPefisa},
     TZuvoLayoutRemessa::c400,
     "Part (Pefisa CNAB 400)",
     {{Cabecalho, "1 2 10-11 27-38 77-79 95-100 387-394 395-400"},
      {kDetalhe, kC6Numericos},
      {kDetalhe, "401-402 403-416 514-521 680"},
      {kMensagens, "1 376-381 382-394 395-400"},
      kTrailer400}},
    // ABC Brasil's CNAB 400 is Santander's record (santander-cnab400-2018.txt pictures it); no
    // manual of ABC's is kept: its Part. 383 ("I") and the account's last character and digit
    // (384-385) are as the Part writes them.
    {{cobBancoABCBrasil},
     TZuvoLayoutRemessa::c400,
     "Part (ABC Brasil CNAB 400), santander-cnab400-2018.txt",
     {{Cabecalho, "1 2 10-11 27-46 77-79 95-100 101-116 392-394 395-400"},
      {kDetalhe, "1 2-3 4-17 18-37 63-69 70 71-76 78 79-82 83-84 85-97 102-107 108 109-110 121-126 127-139 140-142 "
                 "143-147 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 "
                 "327-331 332-334 392-393 395-400"},
      {kMensagens, "1 18-37 48-49 395-400"},
      {Trailer, "1 2-7 8-20 21-394 395-400"}}},
    // FEBRABAN's pictures, with ABC Brasil's Part where it writes otherwise: the agreement in the
    // columns of the agency and account (053-072 of the file header, 054-073 of the batch's, 018-037
    // of segment P), blank-filled; the nosso número field its own; segment R blank after 089.
    {{cobBancoABCBrasil},
     TZuvoLayoutRemessa::c240,
     "febraban-cnab240-v10-btg.txt, Part (ABC Brasil CNAB 240)",
     {{Cabecalho, "1-3 4-7 8 18 19-32 143 144-151 152-157 158-163 164-166 167-171"},
      {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 184-191 192-199 200-207"},
      {P, kAberturaSegmento},
      {P, "58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 143-150 151-165 166-180 181-195 "
          "221 222-223 224 228-229 230-239"},
      {Q, kAberturaSegmento},
      {Q, "18 19-33 129-133 134-136 154 155-169 210-212"},
      {R, kAberturaSegmento},
      {R, "18 19-26 27-41 42 43-50 51-65 67-74 75-89"},
      {S, kAberturaSegmento},
      {S, "18 19-20 161-162"},
      // Y-52: the second invoice's date and key at 132-139 and 140-183, as the Part writes them.
      {Y, kAberturaSegmento},
      {Y, "18-19 35-49 50-57 58-101 117-131 132-139 140-183"},
      kFebrabanTrailerLote,
      kFebrabanTrailer}},
    // BTG's translation of FEBRABAN's CNAB 240 (btg-tradutor-cnab.txt, febraban-cnab240-v10-btg.txt).
    {{cobBTGPactual},
     TZuvoLayoutRemessa::c240,
     "btg-tradutor-cnab.txt, febraban-cnab240-v10-btg.txt",
     {{Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
      {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
      {P, kAberturaSegmento},
      {P, "18-22 24-35 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 143-150 151-165 "
          "166-180 181-195 221 222-223 224 228-229 230-239"},
      {Q, kAberturaSegmento},
      {Q, "18 19-33 129-133 134-136 154 155-169 210-212"},
      {R, kAberturaSegmento},
      {R, "18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
      // Segment S of kind 2 (C040): "Informação 5" to "9".
      {S, kAberturaSegmento},
      {S, "18"},
      kFebrabanTrailerLote,
      kFebrabanTrailer}},
    {{cobBancoInter},
     TZuvoLayoutRemessa::c400,
     "inter-cnab400.txt",
     {{Cabecalho, "1 2 10-11 77-79 95-100 111-117 395-400"},
      // 151-156, "Branco": the bank writes the day it registered the title.
      {kDetalhe, "1 21-37 66 67-79 80-83 84-89 90-100 109-110 121-126 127-139 140-141 148-149 160 161-173 174-177 "
                 "178-183 184 185-197 198-201 202-207 208-220 221-222 223-236 317-321 322-324 395-400"},
      {kMensagens, "1 314-319 320-332 333-336 347-352 353-365 366-369 380-390 395-400"},
      {Trailer, "1 2-7 395-400"}}},
    // No manual of BS2's is kept: its Part (layout version 1). 148 ("0" or "M"), the beneficiary's
    // document of the header, blank-filled, and the document number zero-filled as the host typed it
    // (112-121) are not numbers.
    {{cobBS2},
     TZuvoLayoutRemessa::c400,
     "Part (BS2 CNAB 400)",
     {{Cabecalho, "1 2 10-11 77-79 95-102 103-111 112-119 120-122 287-289 390-394 395-400"},
      {kDetalhe, "1 2-11 17 18-31 35-59 60-70 71-80 91 92-103 104-107 108-109 110-111 122-129 130-142 149 "
                 "151-158 161 162-173 174-181 182-194 195-205 206-218 219-220 221-234 327-334 392-393 394 395-400"},
      {kMensagens, "1 351-394 395-400"},
      kTrailer400}},
    // No manual of Votorantim's is kept: its Part. The document number zero-filled as the host typed
    // it (078-087, "0000000ABC") is no number.
    {{cobBancoVotorantim},
     TZuvoLayoutRemessa::c400,
     "Part (Votorantim CNAB 400)",
     {{Cabecalho, "1 2 10-11 77-79 100-105 392-394 395-400"},
      {kDetalhe, "1 2-3 4-17 18-19 20-29 63-72 73-75 76-77 88-93 94-106 107-109 110-114 115-116 118-123 "
                 "124-125 126-127 138-150 151-156 157-169 170-182 183-195 196-197 198-211 304-311 369-374 375-376 "
                 "377 395-400"},
      kTrailer400}},
});

const bool kRespostas = RegistraRespostas({
    // N 8 and 2.3.3 (Instruções Rejeitadas – Ocorrência 16).
    {{cobBancoRendimento},
     TZuvoLayoutRemessa::c400,
     "rendimento-cnab400.txt",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 SustarProtesto=20 "
     "CancelarInstrucaoProtestoBaixa=20 NaoProtestar=24",
     "16"},
    {{cobBancoFibra},
     TZuvoLayoutRemessa::c400,
     "fibra-cnab400.txt",
     "ConcederAbatimento=12 AlterarVencimento=14 Protestar=19 SustarProtesto=20 CancelarInstrucaoProtestoBaixa=20",
     "16"},
    {{cobBancoIndustrialBrasil},
     TZuvoLayoutRemessa::c400,
     "Part (Original's return occurrences)",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 SustarProtesto=20 "
     "NaoProtestar=24",
     "16"},
    {{cobDaycoval},
     TZuvoLayoutRemessa::c400,
     "Part (Daycoval)",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 AlterarUsoEmpresa=05 AlterarSeuNumero=22 "
     "Protestar=19 SustarProtesto=20 CancelarInstrucaoProtestoBaixa=20 NaoProtestar=24",
     "16"},
    {{cobBancoC6},
     TZuvoLayoutRemessa::c400,
     "Part (C6)",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 AlterarUsoEmpresa=95 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=20 CancelarInstrucaoProtesto=20 NaoProtestar=21",
     "16"},
    {{cobBancoPefisa},
     TZuvoLayoutRemessa::c400,
     "Part (Pefisa)",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 AlterarUsoEmpresa=95 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=20 CancelarInstrucaoProtesto=20",
     "16"},
    {{cobBS2}, TZuvoLayoutRemessa::c400, "Part (BS2)", "Baixar=09", "99"},
    {{cobBancoVotorantim},
     TZuvoLayoutRemessa::c400,
     "Part (Votorantim)",
     "Baixar=09 ConcederAbatimento=12 AlterarVencimento=14 ProrrogarVencimento=14 SustarProtesto=20 NaoProtestar=21 "
     "NaoBaixarAutomaticamente=22 ProtestarUrgente=19 AlteracaoValorNominal=26",
     "16"},
    // C044 of the bank's translator; 43, the guarantor's data changed, is left out: no export gives a
    // guarantor to send.
    {{cobBTGPactual},
     TZuvoLayoutRemessa::c240,
     "btg-tradutor-cnab.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 SustarProtestoBaixarTitulo=20 SustarProtestoManterCarteira=20 "
     "SustarProtesto=20 AlterarJurosMora=57 DispensarJuros=60 AlterarMulta=56 DispensarMulta=55 AlterarDesconto=58 "
     "AlterarValorAbatimento=12 DispensarPrazoLimiteRecebimento=39 AlterarNumeroTituloBeneficiario=40 "
     "AlterarControleParticipante=41 AlterarDadosPagador=42 AlterarNomeEnderecoSacado=42 "
     "AlterarOutrosDados=27 PedidoCancelamentoDadosRateioCredito=34 "
     "PedidoDesagendamentoDebietoAutom=35 CancelarInstrucaoProtesto=46 ProtestoFinsFalimentares=47 "
     "BaixaTituloNegativadoSemProtesto=54 AlteracaoValorNominal=61",
     "26"},
    {{cobBancoABCBrasil},
     TZuvoLayoutRemessa::c240,
     "Part (ABC Brasil)",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 SustarProtestoBaixarTitulo=20 SustarProtestoManterCarteira=20",
     "26"},
});

}  // namespace
}  // namespace tavro::teste
