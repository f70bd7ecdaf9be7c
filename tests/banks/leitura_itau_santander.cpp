// The remittances of Santander, Itaú and Mercantil as the banks read them, and of Banco Sofisa,
// which writes one detail through Santander and through Itaú.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;
constexpr Registro kDetalhe = Tipo('1');

// The rows of the CNAB 400 detail columns these layouts keep from FEBRABAN's, "valor de mora por
// dia de atraso" at 161-173 and a discount of an amount up to the date of 174-179 at 180-192,
// before the layout's own: a date of interest of its own, typed after, holds over the day after
// the due date.
std::vector<Campo> JurosEDesconto400(Registro r, std::initializer_list<Campo> proprios) {
  std::vector<Campo> campos = {
      {r, 0, 0, JurosCodigo, "ValorDia"},       {r, 0, 0, JurosData, "DiaSeguinte"},
      {r, 161, 173, JurosValor, "2"},           {r, 0, 0, DescontoCodigo, "ValorAteData"},
      {r, 174, 179, DescontoData, "ddmmyy"},    {r, 180, 192, DescontoValor, "2"},
  };
  campos.insert(campos.end(), proprios);
  return campos;
}

// --- Santander ------------------------------------------------------------------------------------

// 157-158 and 159-160, "Primeira/Segunda instrução cobrança"; "08 = NÃO COBRAR JUROS DE MORA" says
// nothing of these charges and is left out, so that a record carrying it beside interest fails.
constexpr const char* kInstrucaoSantander400 =
    "00=Nenhum 02=Baixar:15 03=Baixar:30 04=Nenhum 06=ProtestoCorridos@392-393 07=Nenhum";

// Nota 23 ("Código do desconto"), for the first and the second discount.
constexpr const char* kDescontoSantander240 =
    "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 4=ValorDiaUtil";

// "Código da ocorrência" (CNAB 400) and nota 14 (CNAB 240), each code under the kinds that name it;
// 48 and 49 change the minimum and maximum values of a payment, which record 8 and segment Y53
// carry. The CNAB 240's 12 transfers the title to an assignee, whose agency and account (nota 45) no
// field of a title holds.
constexpr const char* kMovimentoSantander400 =
    "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento|ProrrogarVencimento "
    "07=AlterarControleParticipante 08=AlterarSeuNumero|AlterarNumeroControle 09=Protestar "
    "18=SustarProtesto|CancelarInstrucaoProtesto 47=AlteracaoValorNominal|AlterarValorTitulo "
    "48=AlterarValorMinimo 49=AlterarValorMaximo 98=NaoProtestar";
constexpr const char* kMovimentoSantander240 =
    "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento|ProrrogarVencimento "
    "07=AlterarControleParticipante 08=AlterarSeuNumero|AlterarNumeroControle 09=Protestar 10=ConcederDesconto "
    "11=CancelarDesconto 12=- 18=SustarProtesto|CancelarInstrucaoProtesto "
    "31=AlterarOutrosDados|AlterarPrazoProtesto|AlterarNumeroDiasProtesto "
    "47=AlteracaoValorNominal|AlterarValorTitulo 48=AlterarValorMinimo 49=AlterarValorMaximo 98=NaoProtestar";

const bool kSantander = RegistraLeituras({
    {{cobSantander},
     c400,
     "santander-cnab400-2018.txt",
     // "Valor de mora a ser cobrado por dia de atraso"; nota 11, the discount.
     JurosEDesconto400(kDetalhe, {
         {kDetalhe, 109, 110, Movimento, kMovimentoSantander400},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         // "Espécie de documento", with the component's abbreviations.
         {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 05=RC 06=DS 07=LC 08=BDP 19=BCC"},
         // 206-218 "Valor do abatimento a ser concedido ou valor do segundo desconto. Vide
         // posição 71": the second discount where 71-76 holds its date.
         {kDetalhe, 0, 0, Desconto2Codigo, "ValorAteData"},
         {kDetalhe, 71, 76, Desconto2Data, "ddmmyy"},
         {kDetalhe, 206, 218, Desconto2Valor, "2", "071-076!=000000"},
         {kDetalhe, 206, 218, AbatimentoValor, "2", "071-076=000000"},
         // "Informação de multa = 4", a percentage; nota 4: the date "se igual a zeros a multa será
         // cobrada após o vencimento, se diferente, será cobrada a partir da data informada", and
         // "deverá ser maior que a data do vencimento".
         {kDetalhe, 78, 78, MultaCodigo, "0=Nenhuma 4=Percentual"},
         {kDetalhe, 79, 82, MultaValor, "2"},
         {kDetalhe, 102, 107, MultaData, "ddmmyy >vencimento"},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, kInstrucaoSantander400},
         {kDetalhe, 159, 160, Instrucao, kInstrucaoSantander400},
         // "Mensagem variável por título", one record 2 a line.
         {Tipo('2'), 50, 99, Mensagem},
     })},
    {{cobSantander},
     c240,
     "santander-cnab240.txt",
     {
         {P, 16, 17, Movimento, kMovimentoSantander240},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         // Nota 20 but for 30, bank 008's letter of exchange: the files carry bank 033.
         {P, 107, 108, Especie, "02=DM 04=DS 07=LC 12=NP 13=NR 17=RC 20=AP 31=BCC 32=BDP 97=CH 98=ND"},
         {P, 63, 77, NumeroDocumento},
         // Nota 21: "5 = Tolerância valor por dia (cobrar juros a partir de)", "6 = Tolerância taxa
         // mensal"; "4 = Utilizar comissão permanência do Banco" charges no figure of the title.
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum 5=ValorDia 6=TaxaMensal"},
         {P, 119, 126, JurosData, "ddmmyyyy"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, kDescontoSantander240},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // Nota 25; "3 UTILIZAR PERFIL BENEFICIÁRIO" and "9 CANCELAMENTO" state no term.
         {P, 221, 221, ProtestoCodigo, "0=Nenhum 1=Corridos 2=Uteis"},
         {P, 222, 223, ProtestoDias},
         // Nota 26; 225 is "Zero Fixo".
         {P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum"},
         {P, 226, 227, BaixaDias},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         // Segment R: one further discount ("042-065 Reservado (uso Banco)").
         {R, 18, 18, Desconto2Codigo, kDescontoSantander240},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         // "1- Valor fixo, 2- Percentual"; nota 33: "a incidência da multa, será após o dia informado".
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy apos"},
         {R, 75, 89, MultaValor, "2"},
         // Mensagem 3 and 4 (nota 34), then Mensagem 5 to 7 of segment S, "tipo de impressão 2";
         // Mensagem 8 and 9 are "Brancos".
         {R, 100, 139, Mensagem},
         {R, 140, 179, Mensagem},
         {S, 19, 58, Mensagem, "", "018-018=2"},
         {S, 59, 98, Mensagem, "", "018-018=2"},
         {S, 99, 138, Mensagem, "", "018-018=2"},
     }},
});

// The return occurrences of the CNAB 400 "código de ocorrência" and of nota 41 (CNAB 240); the
// CNAB 400 answers a refused instruction with "03", the CNAB 240 with "26 instrução rejeitada". The
// changes of the minimum and maximum values (confirmed as 62 and 63) are left out: no export sends
// them.
const bool kRespostasSantander = RegistraRespostas({
    {{cobSantander},
     c400,
     "santander-cnab400-2018.txt",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=25 SustarProtesto=26 "
     "NaoProtestar=38 AlteracaoValorNominal=61",
     "03"},
    {{cobSantander},
     c240,
     "santander-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 SustarProtesto=20 "
     "NaoProtestar=20 AlteracaoValorNominal=61",
     "26"},
});

// --- Banco Sofisa ---------------------------------------------------------------------------------

// No manual of Sofisa's is kept: its Parts give the detail, which both layouts write alike; the
// instruction is Santander's "06 = PROTESTAR (VIDE POSIÇÃO392/393)", in calendar days.
constexpr const char* kInstrucaoSofisa = "00=Nenhum 06=ProtestoCorridos@392-393";

// The detail both write; the movement codes are the writers' of the Parts.
std::vector<Campo> Sofisa400(const char* especies) {
  return JurosEDesconto400(kDetalhe, {
         {kDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "10=NaoProtestar 18=CancelarInstrucaoProtesto"},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         {kDetalhe, 148, 149, Especie, especies},
         // The fine in cents when an amount, or a rate of four decimals, and its days after the
         // due date.
         {kDetalhe, 90, 90, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {kDetalhe, 91, 103, MultaValor, "Valor:2 Percentual:4"},
         {kDetalhe, 104, 105, MultaData, "dias"},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, kInstrucaoSofisa},
         {kDetalhe, 159, 160, Instrucao, kInstrucaoSofisa},
         {kDetalhe, 206, 218, AbatimentoValor, "2"},
         // The type 2 record: the first five message lines.
         {Tipo('2'), 3, 71, Mensagem},
         {Tipo('2'), 72, 140, Mensagem},
         {Tipo('2'), 141, 209, Mensagem},
         {Tipo('2'), 210, 278, Mensagem},
         {Tipo('2'), 279, 347, Mensagem},
     });
}

// Each layout's kinds of document are its Part's: Sofisa-Itaú writes "99" as itself.
const bool kSofisa = RegistraLeituras({
    {{cobBancoSofisaSantander},
     c400,
     "the Sofisa-Santander Part (no manual kept)",
     Sofisa400("01=DM 02=NP 03=NS 05=RC 06=DS 07=LC 08=BDP 19=BCC")},
    {{cobBancoSofisaItau},
     c400,
     "the Sofisa-Itaú Part (no manual kept)",
     Sofisa400("01=DM 02=NP 03=CH 04=LC 05=RC 08=AP 12=DS 99=99")},
});

// The occurrence tables of the Parts: Sofisa-Santander's answers a refused change with "30",
// Sofisa-Itaú's with "16".
const bool kRespostasSofisa = RegistraRespostas({
    // Its returns are Santander's.
    {{cobBancoSofisaSantander},
     c400,
     "santander-cnab400-2018.txt",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=25 "
     "CancelarInstrucaoProtesto=26 NaoProtestar=38",
     "03"},
    {{cobBancoSofisaItau},
     c400,
     "the Sofisa-Itaú Part (no manual kept)",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 CancelarInstrucaoProtesto=20 "
     "NaoProtestar=24",
     "16"},
});

// --- Itaú -----------------------------------------------------------------------------------------

// Nota 11, with their days at 392-393 (note A) or a term of their own ("02 DEVOLVER APÓS 05 DIAS DO
// VENCIMENTO" ...). "34/35 PROTESTAR APÓS XX DIAS CORRIDOS/ÚTEIS" are the older manual's
// (itau-cnab400-older.txt), the 2021 manual's "81/82 PROTESTO URGENTE" the same with their days;
// "09 PROTESTAR" takes its term from the beneficiary's register and is left out.
constexpr const char* kInstrucaoItau400 =
    "00=Nenhum 02=Baixar:5 03=Baixar:30 06=Baixar:10 07=Baixar:15 08=Baixar:20 10=Nenhum 11=Baixar:25 "
    "12=Baixar:35 13=Baixar:40 14=Baixar:45 15=Baixar:50 16=Baixar:55 17=Baixar:60 18=Baixar:90 "
    "34=ProtestoCorridos@392-393 35=ProtestoUteis@392-393 58=Baixar:365 66=NegativacaoCorridos@392-393 "
    "67=Nenhum 81=ProtestoCorridos@392-393 82=ProtestoUteis@392-393 92=Baixar@392-393";

// Nota 16: with the second and third discounts (registered option 19.0), 352-391 holds them, "352 a
// 353: Brancos", the dates and amounts, and "392 a 394: Brancos".
constexpr const char* kComDescontos = "352-353=branco 354-359=#";
constexpr const char* kSemDescontos = "354-359!=#";

// Note 6, "código de ocorrência (arquivo remessa)", each code under the kinds that name it. 67 "não
// negativar" and 69 "cancelar negativação" are named by no kind. 35 and 38 go with the code of the
// instruction cancelled or of the allegation refused (note 27), which no field of a title holds:
// the layout refuses them naming it.
constexpr const char* kMovimentoItau400 =
    "01=Registrar 02=Baixar|SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa|ExcluirNegativacaoBaixar "
    "04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento|ProrrogarVencimento "
    "07=AlterarUsoEmpresa|AlterarControleParticipante 08=AlterarSeuNumero 09=Protestar 10=NaoProtestar "
    "11=ProtestoFinsFalimentares 18=SustarProtesto|CancelarInstrucaoProtesto|SustarProtestoManterCarteira "
    "31=AlterarOutrosDados|OutrasAlteracoes|AlterarValorTitulo|AlteracaoValorNominal|AlterarDesconto "
    "34=BaixaporPagtoDiretoCedente 35=CancelarInstrucao 36=ProtestarUrgente "
    "37=AlterarVencimentoSustarProtesto|AlterarVencSustarProtesto "
    "38=CedenteDiscordaSacado|RecusaAlegacaoPagador|RecusaAlegacaoSacado "
    "47=CedenteSolicitaDispensaJuros|DispensarJuros 49=AlterarMulta "
    "66=PedidoNegativacao|NegativacaoSemProtesto 67=- 68=ExcluirNegativacaoManterEmCarteira 69=- 71=Hibrido";

// Note 4 of the CNAB 240 manual: the same codes less 07, 08, 11, 34 to 37, 47 and 71, with 41
// "EXCLUSÃO DE SACADOR AVALISTA"; 38 refused as in the CNAB 400, its code going in segment R
// (note E).
constexpr const char* kMovimentoItau240 =
    "01=Registrar 02=Baixar|SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa|ExcluirNegativacaoBaixar "
    "04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento|ProrrogarVencimento 09=Protestar "
    "10=NaoProtestar 18=SustarProtesto|CancelarInstrucaoProtesto|SustarProtestoManterCarteira "
    "31=AlterarOutrosDados|OutrasAlteracoes|AlterarValorTitulo|AlteracaoValorNominal|AlterarDesconto "
    "38=CedenteDiscordaSacado|RecusaAlegacaoPagador|RecusaAlegacaoSacado 41=ExcluirSacadorAvalista 49=AlterarMulta "
    "66=PedidoNegativacao|NegativacaoSemProtesto 67=- 68=ExcluirNegativacaoManterEmCarteira 69=-";

// "Espécie" (note 10 and note 11): the manuals name the kinds, the abbreviations are the
// component's (DV for 99, "diversos", as the return reads it). The CNAB 240 manual kept (2014)
// lists no 18 "BOLETO PROPOSTA", which the CNAB 400 one of 2021 does: the layout keeps it.
constexpr const char* kEspeciesItau400 =
    "01=DM 02=NP 03=NS 04=ME 05=RC 06=CT 07=CS 08=DS 09=LC 13=ND 15=DD 16=EC 17=PS 18=BDP 99=DV";
constexpr const char* kEspeciesItau240 =
    "01=DM 02=NP 03=NS 04=ME 05=RC 06=CTR 07=CSG 08=DS 09=LC 13=ND 15=DD 16=EC 17=CPS 18=BDP 99=DV";

const bool kItau = RegistraLeituras({
    {{cobItau},
     c400,
     "itau-cnab400-2021.txt",
     // Notes 12 and 13.
     JurosEDesconto400(kDetalhe, {
         {kDetalhe, 109, 110, Movimento, kMovimentoItau400},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         {kDetalhe, 148, 149, Especie, kEspeciesItau400},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, kInstrucaoItau400},
         {kDetalhe, 159, 160, Instrucao, kInstrucaoItau400},
         // 386-391, "data de mora" (note F: "a partir de").
         {kDetalhe, 386, 391, JurosData, "ddmmyy", kSemDescontos},
         {kDetalhe, 206, 218, AbatimentoValor, "2"},
         {kDetalhe, 352, 381, AvalistaNome, "", kSemDescontos},
         {kDetalhe, 0, 0, Desconto2Codigo, "ValorAteData"},
         {kDetalhe, 354, 359, Desconto2Data, "ddmmyy", kComDescontos},
         {kDetalhe, 360, 372, Desconto2Valor, "2", kComDescontos},
         {kDetalhe, 0, 0, Desconto3Codigo, "ValorAteData"},
         {kDetalhe, 373, 378, Desconto3Data, "ddmmyy", kComDescontos},
         {kDetalhe, 379, 391, Desconto3Valor, "2", kComDescontos},
         // Record 5: the guarantor's document ("prevalecerá sempre a do registro 5").
         {Tipo('5'), 124, 137, AvalistaDocumento},
         // Record 2, notes 35 to 37: "A Multa passa a incidir após a data informada neste campo",
         // which "deve ser maior ou igual à data de vencimento".
         {Tipo('2'), 2, 2, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {Tipo('2'), 3, 10, MultaData, "ddmmyyyy apos >=vencimento"},
         {Tipo('2'), 11, 23, MultaValor, "2"},
     })},
    {{cobItau},
     c240,
     "itau-cnab240.txt",
     {
         {P, 16, 17, Movimento, kMovimentoItau240},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         {P, 107, 108, Especie, kEspeciesItau240},
         {P, 63, 72, NumeroDocumento},
         // 118 and 142 are "zeros, complemento de registro": interest is "valor de mora por dia de
         // atraso" from the date of note 12, the discount an amount up to its date.
         {P, 0, 0, JurosCodigo, "ValorDia"},
         {P, 119, 126, JurosData, "ddmmyyyy"},
         {P, 127, 141, JurosValor, "2"},
         {P, 0, 0, DescontoCodigo, "ValorAteData"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // Note 18: one field for protest or negative listing, "7 – Negativar (Dias Corridos)".
         {P, 221, 221, ProtestoCodigo, "0=Nenhum 1=Corridos 2=Uteis 3=Nenhum 8=Nenhum", "221-221!=7"},
         {P, 222, 223, ProtestoDias, "", "221-221!=7"},
         {P, 221, 221, NegativacaoCodigo, "7=Corridos", "221-221=7"},
         {P, 222, 223, NegativacaoDias, "", "221-221=7"},
         // Note 19; "2 – Baixar após 365 dias do vencimento" is never written.
         {P, 224, 224, BaixaCodigo, "0=Nenhum 1=Baixar"},
         {P, 225, 226, BaixaDias},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 199, AvalistaNome},
         {R, 0, 0, Desconto2Codigo, "ValorAteData"},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         {R, 0, 0, Desconto3Codigo, "ValorAteData"},
         {R, 43, 50, Desconto3Data, "ddmmyyyy"},
         {R, 51, 65, Desconto3Valor, "2"},
         // Note 31: "Data da Multa, data que passa incidir a cobrança da Multa", "Maior ou igual à
         // data de vencimento do título".
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy >=vencimento"},
         {R, 75, 89, MultaValor, "2"},
         // Note 21, "Informação ao pagador".
         {R, 100, 139, Mensagem},
     }},
});

// Note 17 (CNAB 400) and note 22 (CNAB 240), "código de ocorrência (arquivo retorno)": "16
// INSTRUÇÕES REJEITADAS" for an instruction the bank refuses.
const bool kRespostasItau = RegistraRespostas({
    {{cobItau},
     c400,
     "itau-cnab400-2021.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 AlterarVencimentoSustarProtesto=14 "
     "Protestar=19 ProtestoFinsFalimentares=19 SustarProtesto=20 NaoProtestar=21 PedidoNegativacao=75 "
     "ExcluirNegativacaoManterEmCarteira=77",
     "16"},
    {{cobItau},
     c240,
     "itau-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 SustarProtesto=20 "
     "NaoProtestar=21 PedidoNegativacao=75 ExcluirNegativacaoManterEmCarteira=77",
     "16"},
});

// --- Mercantil ------------------------------------------------------------------------------------

const bool kMercantil = RegistraLeituras({
    {{cobBancoMercantil},
     c400,
     "the Banco Mercantil Part (no manual kept)",
     JurosEDesconto400(kDetalhe, {
         // The Part's instruction codes. 09 asks the protest alone, the record having no field for
         // its days; 04 is refused naming the abatement, which it has no field for either.
         {kDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 08=AlterarNumeroControle "
          "09=Protestar 18=CancelarInstrucaoProtestoBaixa 19=CancelarInstrucaoProtesto 31=OutrasOcorrencias"},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         // The Part writes "01" for every title, duplicata mercantil.
         {kDetalhe, 148, 149, Especie, "01=DM"},
         // "092" beside the fine's percentage of two decimals and its date.
         {kDetalhe, 2, 4, MultaCodigo, "000=Nenhuma 092=Percentual"},
         {kDetalhe, 5, 17, MultaValor, "2"},
         {kDetalhe, 18, 23, MultaData, "ddmmyy"},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 352, 381, AvalistaNome},
     })},
});

// --- Pictures ------------------------------------------------------------------------------------

// Itaú's CNAB 400, every record as the 2021 manual pictures it ("9 = NUMÉRICO"). The detail's
// species (148-149) and instructions (157-160) are X(02) there; with the second and third discounts
// of note 16, 352-391 holds them and 392-394 is "Brancos". Record 3's "ID LOCATION" is the title's
// txid, letters and digits, whatever its picture says. The "61" and "62" records of the wallets
// without registration are Anexo A's; they carry no movement code.
const bool kFigurasItau400 = RegistraFiguras({
    {{cobItau},
     c400,
     "itau-cnab400-2021.txt",
     {
         {Cabecalho, "1 2 10-11 27-30 31-32 33-37 38 77-79 95-100 395-400"},
         {kDetalhe, "1 2-3 4-17 18-21 22-23 24-28 29 34-37 63-70 71-83 84-86 109-110 121-126 127-139 140-142 "
                    "143-147 151-156 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 386-391 "
                    "392-393 395-400",
          kSemDescontos},
         {kDetalhe, "1 2-3 4-17 18-21 22-23 24-28 29 34-37 63-70 71-83 84-86 109-110 121-126 127-139 140-142 "
                    "143-147 151-156 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 354-359 "
                    "360-372 373-378 379-391 395-400",
          "354-359=#"},
         {Tipo('2'), "1 2 3-10 11-23 395-400"},
         {Tipo('3'), "1 395-400"},
         {Tipo('5'), "1 122-123 124-137 190-197 395-400"},
         {Tipo('6'), "1 2 3-6 7-8 9-13 14 15-17 18-25 26 27 32-44 55-60 64-69 70-71 72-86 178-185 347-348 349-363 "
                     "395-400",
          "002=1"},
         {Tipo('6'), "1 2 395-400", "002=2"},
         {Trailer, "1 395-400"},
     },
     {
         // "O arquivo remessa poderá conter esse registro complementar de multa quando seu respectivo
         // tipo de registro 1 apresentar ocorrência 01 ou 49", and the entry of a Boleto Pix (71),
         // which "será permitida para os boletos com encargos".
         {Tipo('2'), "01 49 71"},
         // Record 3 follows "71 – Entrada Boleto Pix" only.
         {Tipo('3'), "71"},
         // Record 5 "não poderá ser utilizado para Boleto Pix".
         {Tipo('5'), "01 02 04 05 06 07 08 09 10 11 18 31 34 35 36 37 38 47 49 66 67 68 69"},
     }},
});

// Itaú's CNAB 240 (the 2014 manual). The batch header's 34-53 is "BRANCOS" under a picture 9(20);
// segment R's date and value of the fine are X(008) and X(013) there.
const bool kFigurasItau240 = RegistraFiguras({
    {{cobItau},
     c240,
     "itau-cnab240.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 53 54-57 59-65 66-70 72 143 144-151 152-157 158-163 164-166 167-171 226-228"},
         {CabecalhoLote, "1-3 4-7 8 10-11 12-13 14-16 18 19-33 54 55-58 60-66 67-71 73 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18 19-22 24-30 31-35 37 38-40 41-48 49 58-62 78-85 86-100 101-105 106 107-108 "
             "110-117 118 119-126 127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 225-226 227-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 66 200-207 208-215 217-228 231"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-115"},
         {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
     },
     {
         // Segment R "quando o tipo de segmento P anterior, tiver ocorrência 01 (Entrada) ou ocorrência
         // 31 (Alteração de Outros Dados)", with 49 for the fine (note B) and 38 for the allegation
         // it carries (note E).
         {R, "01 31 38 49"},
     }},
});

// Santander's CNAB 400 (2018). 383 holds "I" or blanks and 384-385 blanks for an old account (nota
// 2); record 8's sequence, "Brancos" under 9(006) in the manual, is numbered as every record.
const bool kFigurasSantander400 = RegistraFiguras({
    {{cobSantander},
     c400,
     "santander-cnab400-2018.txt",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 101-116 392-394 395-400"},
         {kDetalhe, "1 2-3 4-17 18-21 22-29 30-37 63-70 71-76 78 79-82 83-84 85-97 102-107 108 109-110 121-126 "
                    "127-139 140-142 143-147 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 "
                    "206-218 219-220 221-234 327-331 332-334 392-393 395-400"},
         {Tipo('2'), "1 18-21 22-29 30-37 48-49 100-101 152-153 395-400"},
         {Tipo('8'), "1 2-3 4-5 6 7-19 20-24 25-37 38-42 395-400"},
         {Trailer, "1 2-7 8-20 21-394 395-400"},
     }},
});

// Santander's CNAB 240 (v2.9, 2018). The segment Y of the beneficiary's PIX key ("03") is in no
// manual kept: its Part's.
const bool kFigurasSantander240 = RegistraFiguras({
    {{cobSantander},
     c240,
     "santander-cnab240.txt",
     {
         {Cabecalho, "1-3 4-7 8 17 18-32 33-47 143 144-151 158-163 164-166"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-68 184-191 192-199"},
         {P, "1-3 4-7 8 9-13 16-17 18-21 22 23-31 32 33-41 42 45-57 59 60 78-85 86-100 101-104 105 107-108 "
             "110-117 118 119-126 127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 225 226-227 228-229"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212 213-215 216-218 219-221"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 66 67-74 75-89"},
         {S, "1-3 4-7 8 9-13 16-17 18"},
         {Y, "1-3 4-7 8 9-13 16-17 18-19 20-21 22-23 24 25-39 40 41-55", "018-019=53"},
         {Y, "1-3 4-7 8 9-13 16-17 18-19 81", "018-019=03"},
         {TrailerLote, "1-3 4-7 8 18-23"},
         {Trailer, "1-3 4-7 8 18-23 24-29"},
     }},
});

// Banco Sofisa's records, no manual kept: the Parts' zero-filled columns. Sofisa-Itaú's detail runs
// on to 444 with the invoice's key. The transmission code (27-46, 18-37) is blank-filled there.
const bool kFigurasSofisa = RegistraFiguras({
    {{cobBancoSofisaSantander},
     c400,
     "the Sofisa-Santander Part (no manual kept)",
     {
         {Cabecalho, "1 2 10-11 77-79 95-100 395-400"},
         {kDetalhe, "1 2-3 4-17 63-73 74-86 90 91-103 104-105 108 109-110 121-126 127-139 140-142 143-147 151-156 "
                    "157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 392-393 394 "
                    "395-400"},
         {Tipo('2'), "1 2 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobBancoSofisaItau},
     c400,
     "the Sofisa-Itaú Part (no manual kept)",
     {
         {Cabecalho, "1 2 10-11 77-79 95-100 395-400"},
         {kDetalhe, "1 2-3 4-17 63-73 74-86 90 91-103 104-105 108 109-110 121-126 127-139 140-142 143-147 151-156 "
                    "157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 392-393 394 "
                    "395-400 401-444"},
         {Tipo('2'), "1 2 395-400"},
         {Trailer, "1 395-400"},
     }},
});

// Banco Mercantil's records, no manual kept: the Part's numeric columns. The instructions (157-160)
// are alphanumeric there.
const bool kFigurasMercantil = RegistraFiguras({
    {{cobBancoMercantil},
     c400,
     "the Banco Mercantil Part (no manual kept)",
     {
         {Cabecalho, "1 2 10-11 31-45 77-79 95-100 390-394 395-400"},
         {kDetalhe, "1 2-4 5-17 18-23 29-37 38-62 63-77 83-97 98-107 108 109-110 121-126 127-139 140-142 143-147 "
                    "148-149 151-156 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 394 395-400"},
         {Trailer, "1 395-400"},
     }},
});

}  // namespace
}  // namespace tavro::teste
