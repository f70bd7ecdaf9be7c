// Bradesco's remittances as the bank reads them, and the layouts that write Bradesco's records as
// they are: Uniprime and Money Plus both families (Uniprime writes no CNAB 240), Athena the CNAB 240
// ones and Bradesco's CNAB 400 type 1 record, with no type 2 after it, and Bradesco's movement codes.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr Registro kDetalhe = Tipo('1'), kMensagens = Tipo('2');
constexpr const char* kInstrucao400 = "00=Nenhum 06=ProtestoCorridos@159-160 18=Baixar@159-160";

// Registro de Transação - Tipo 1.
const std::vector<Campo> kTransacao400 = Junta({
    {
        // 066 "Se = 2 considerar percentual de multa. Se = 0, sem multa"; the fine runs from the
        // day after the due date.
        {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
        {kDetalhe, 67, 70, MultaValor, "2"},
        {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
        {kDetalhe, 111, 120, NumeroDocumento},
        // 157 a 160: "06" (Protestar) or "18" (Decurso de prazo) and their days; the manual does
        // not count the protest's days in business days. An "Alteração de outros dados" (31)
        // carries them as the registration did, and 9999 with it is the "Cancelamento da
        // Instrução Automática de Protesto/Negativação": no protest.
        {kDetalhe, 157, 158, Instrucao, kInstrucao400, "109-110!=31"},
        {kDetalhe, 157, 158, Instrucao, kInstrucao400, "109-110=31 157-160!=9999"},
        {kDetalhe, 157, 158, Instrucao, "99=Nenhum", "109-110=31 157-160=9999"},
        // 335 a 394 "Sacador/Avalista ou 2ª Mensagem": the guarantor's decomposition (its
        // document in digits first), or a message.
        {kDetalhe, 335, 349, AvalistaDocumento, "", "335-349=#"},
        {kDetalhe, 352, 394, AvalistaNome, "", "335-349=#"},
        {kDetalhe, 335, 394, Mensagem, "", "335-349!=#"},
    },
    // "Valor a ser cobrado por Dia de Atraso ... (somente valor)", the discount and the abatement.
    CobrancaBradesco400(),
});

// Registro de Transação - Tipo 2: four messages and the second and third discounts.
std::vector<Campo> ComMensagens400() {
  std::vector<Campo> campos = kTransacao400;
  campos.insert(campos.end(), {
      {kMensagens, 2, 81, Mensagem},
      {kMensagens, 82, 161, Mensagem},
      {kMensagens, 162, 241, Mensagem},
      {kMensagens, 242, 321, Mensagem},
      {kMensagens, 0, 0, Desconto2Codigo, "ValorAteData"},
      {kMensagens, 322, 327, Desconto2Data, "ddmmyy"},
      {kMensagens, 328, 340, Desconto2Valor, "2"},
      {kMensagens, 0, 0, Desconto3Codigo, "ValorAteData"},
      {kMensagens, 341, 346, Desconto3Data, "ddmmyy"},
      {kMensagens, 347, 359, Desconto3Valor, "2"},
  });
  return campos;
}

// What Bradesco's detail asks of the bank, the title's due date, value and kind of document.
const std::vector<Campo> kProprios400 = {
    // "109 a 110 - Identificações de Ocorrência" whole, each under the kinds of the component
    // that name it: 21, "Alteração de valor com emissão de Boleto", the change of the nominal value.
    {kDetalhe, 109, 110, Movimento,
     "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
     "06=AlterarVencimento 07=AlterarControleParticipante 08=AlterarSeuNumero|AlterarNumeroControle "
     "09=Protestar 18=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
     "19=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 20=AlterarValorTitulo 21=AlteracaoValorNominal "
     "22=TransfCessaoCreditoIDProd10 23=TransferenciaCarteira 24=DevTransferenciaCarteira "
     "31=AlterarOutrosDados|OutrasOcorrencias|NaoProtestar 45=PedidoNegativacao 46=ExcluirNegativacaoBaixar "
     "47=ExcluirNegativacaoManterEmCarteira 68=AcertarRateioCredito 69=CancelarRateioCredito"},
    {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
    {kDetalhe, 127, 139, ValorTitulo, "2"},
    // "Espécie de Título", with the abbreviations of its note 7 and CC for 31.
    {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 31=CC 32=BDP 99=OU"},
};

// Segments P, Q and R.
const std::vector<Campo> kSegmentos240 = {
    {P, 63, 77, NumeroDocumento},                                     // C011
    {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
    {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},                 // C019
    {P, 127, 141, JurosValor, "2"},                                   // C020
    {P, 142, 142, DescontoCodigo, kDescontoC021},
    {P, 143, 150, DescontoData, "ddmmyyyy"},
    {P, 151, 165, DescontoValor, "2"},
    {P, 181, 195, AbatimentoValor, "2"},
    {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},  // C026
    {P, 222, 223, ProtestoDias},                                    // C027
    // C028: "2 = Não Baixar / Não Devolver (NÃO TRATADO PELO BANCO)"; C029 in calendar days.
    {P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum"},
    {P, 225, 227, BaixaDias},
    {Q, 155, 169, AvalistaDocumento},
    {Q, 170, 209, AvalistaNome},
    {R, 18, 18, Desconto2Codigo, kDescontoC021},
    {R, 19, 26, Desconto2Data, "ddmmyyyy"},
    {R, 27, 41, Desconto2Valor, "2"},
    {R, 42, 42, Desconto3Codigo, kDescontoC021},
    {R, 43, 50, Desconto3Data, "ddmmyyyy"},
    {R, 51, 65, Desconto3Valor, "2"},
    {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},  // G073
    {R, 67, 74, MultaData, "ddmmyyyy"},                           // G074
    {R, 75, 89, MultaValor, "2"},                                 // G075
    // C037 Mensagem 3 and 4.
    {R, 100, 139, Mensagem},
    {R, 140, 179, Mensagem},
};

// The same in segment P.
const std::vector<Campo> kProprios240 = {
    // C004 less the codes the manual marks "NÃO TRATADO PELO BANCO".
    {P, 16, 17, Movimento,
     "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
     "06=AlterarVencimento 07=ConcederDesconto 09=Protestar "
     "10=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
     "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 12=AlterarJurosMora 13=DispensarJuros "
     "14=AlterarMulta 15=DispensarMulta 16=AlterarDesconto 18=AlterarValorAbatimento "
     "21=AlterarNumeroTituloBeneficiario 22=AlterarControleParticipante "
     "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 24=AlterarDadosSacadorAvalista 31=AlterarOutrosDados "
     "33=AlterarDadosRateioCredito 34=PedidoCancelamentoDadosRateioCredito 35=PedidoDesagendamentoDebietoAutom "
     "42=AlterarEspecieTitulo"},
    {P, 78, 85, Vencimento, "ddmmyyyy"},                              // C012
    {P, 86, 100, ValorTitulo, "2"},                                   // G070
    // C015, with FEBRABAN's abbreviations where Bradesco's manual gives none.
    {P, 107, 108, Especie,
     "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM 15=TS 16=NS "
     "17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR 26=WR 27=DAE 28=DAM 29=DAU 30=EC 99=OU"},
};

// Uniprime and Money Plus keep no manual here: what their records ask of the bank, the due date,
// value and kind of document in the columns of Bradesco's records they write, with the codes of
// their Parts; the two CNAB 400 tables of instructions are the same.
std::vector<Campo> DaFamilia400(const char* especies) {
  return {
      {kDetalhe, 109, 110, Movimento,
       "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
       "06=AlterarVencimento 07=AlterarControleParticipante 08=AlterarNumeroControle 09=Protestar "
       "18=CancelarInstrucaoProtestoBaixa 19=CancelarInstrucaoProtesto 20=AlterarValorTitulo "
       "23=TransferenciaCarteira 24=DevTransferenciaCarteira 31=OutrasOcorrencias"},
      {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
      {kDetalhe, 127, 139, ValorTitulo, "2"},
      {kDetalhe, 148, 149, Especie, especies},
  };
}
const std::vector<Campo> kUniprime400 = DaFamilia400("01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 99=Outros");
const std::vector<Campo> kMoneyPlus400 = DaFamilia400("01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 32=BDP 99=OU");

const std::vector<Campo> kMoneyPlus240 = {
    {P, 16, 17, Movimento,
     "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
     "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=CancelarInstrucaoProtestoBaixa "
     "11=CancelarInstrucaoProtesto 13=DispensarJuros 15=DispensarMulta 31=AlterarNomeEnderecoSacado "
     "45=NegativacaoSemProtesto 46=BaixaTituloNegativadoSemProtesto"},
    {P, 78, 85, Vencimento, "ddmmyyyy"},
    {P, 86, 100, ValorTitulo, "2"},
    {P, 107, 108, Especie,
     "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM 15=TS 16=NS "
     "17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR"},
};

const bool kRegistrado = RegistraLeituras({
    {{cobUniprime},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept), bradesco-cnab400.txt for the records it writes",
     Junta({ComMensagens400(), kUniprime400})},
    {{cobMoneyPlus},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept), bradesco-cnab400.txt for the records it writes",
     Junta({ComMensagens400(), kMoneyPlus400})},
    {{cobBradesco}, TZuvoLayoutRemessa::c400, "bradesco-cnab400.txt", Junta({ComMensagens400(), kProprios400})},
    {{cobBancoAthenaBradesco}, TZuvoLayoutRemessa::c400, "bradesco-cnab400.txt", Junta({kTransacao400, kProprios400})},
    {{cobMoneyPlus},
     TZuvoLayoutRemessa::c240,
     "the layout's Part (no manual kept), bradesco-cnab240.txt for the records it writes",
     Junta({kSegmentos240, kMoneyPlus240})},
    {{cobBradesco, cobBancoAthenaBradesco}, TZuvoLayoutRemessa::c240, "bradesco-cnab240.txt",
     Junta({kSegmentos240, kProprios240})},
});

// The numeric columns of every record of Bradesco's CNAB 400 remittance, as its manual pictures
// them ("N - Numérico"). The check digits of the agency, the account and the nosso número (the
// account's and the number's may be "P"), the "N" of 094 and the texts are alphanumeric; so is
// 107-108, "Pagamento Parcial", which the manual fills only for a beneficiary that contracted the
// service ("caso não, informar Branco").
constexpr const char* kCabecalho400 = "1 2 10-11 27-46 77-79 95-100 111-117 395-400";
constexpr const char* kDetalhe400 =
    "1 2-6 8-12 13-19 21-36 63-65 66 67-70 71-81 83-92 93 106 109-110 121-126 127-139 140-142 143-147 148-149 "
    "151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-331 332-334 395-400";
constexpr const char* kMensagens400 = "1 322-327 328-340 341-346 347-359 367-369 370-374 375-381 383-393 395-400";
constexpr const char* kAvalista400 = "1 47-51 52-54 367-369 370-374 375-381 383-393 395-400";

// The same of the CNAB 240 records (Formato "Num"): the agency's, the account's and the nosso
// número's check digits (the number's may be "P"), C029's days (Alfa), G073 (Alfa) and the
// texts are not.
const std::vector<Figura> kFiguras240 = {
    {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
    {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
    {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 38-40 41-45 46-56 58 59 61 78-85 86-100 101-105 107-108 110-117 118 "
        "119-126 127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
    {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
    {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
    {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
    {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
};

const bool kFiguras = RegistraFiguras({
    {{cobBradesco},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt",
     {
         {Cabecalho, kCabecalho400},
         {kDetalhe, kDetalhe400},
         {kMensagens, kMensagens400},
         {Tipo('6'), "1 2-4 5-9 10-16 17-27 395-400"},
         {Tipo('7'), kAvalista400},
         {Trailer, "1 395-400"},
     }},
    // Money Plus writes Bradesco's records under its own number.
    {{cobMoneyPlus},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept), bradesco-cnab400.txt for the records it writes",
     {
         {Cabecalho, kCabecalho400},
         {kDetalhe, kDetalhe400},
         {kMensagens, kMensagens400},
         {Tipo('7'), kAvalista400},
         {Trailer, "1 395-400"},
     }},
    // Athena's header names no bank ("000"); its 444-column detail is Bradesco's with zeros for the
    // beneficiary's account and the NF-e access key after it.
    {{cobBancoAthenaBradesco},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt, and the layout's Part for what Athena adds",
     {
         {Cabecalho, kCabecalho400},
         {kDetalhe, "1 2-6 8-12 13-19 21-37 63-65 66 67-70 71-81 83-92 93 106 109-110 121-126 127-139 140-142 "
                    "143-147 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 "
                    "327-331 332-334 395-400 401-444"},
         {Trailer, "1 395-400"},
     }},
    // Uniprime keeps no manual: its Part's pictures ("9", and the literal digits "K"), which leave
    // 2-20 blank where Bradesco's record has the debit account.
    {{cobUniprime},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept)",
     {
         {Cabecalho, "27-46 77-79 95-100 111-117 395-400"},
         {kDetalhe, "1 21 22-24 25-29 30-36 63-65 67-70 83-92 106 121-126 127-139 140-147 151-156 161-173 174-179 "
                    "180-192 193-205 206-218 221-234 395-400"},
         {kMensagens, "1 367-369 370-374 375-381 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobBradesco, cobBancoAthenaBradesco}, TZuvoLayoutRemessa::c240, "bradesco-cnab240.txt", kFiguras240},
    {{cobMoneyPlus},
     TZuvoLayoutRemessa::c240,
     "the layout's Part (no manual kept), bradesco-cnab240.txt for the records it writes",
     kFiguras240},
});

// The bank's answers to each instruction: the return occurrences of Bradesco's manuals (CNAB 400
// "109 a 110 - Identificações de Ocorrência" of the return, CNAB 240 C044 less what it does not
// treat), and the Parts' tables of the family for Uniprime and Money Plus. An instruction confirmed
// by no occurrence of its own (the change of seu número or of the value, the transfers, the
// cancellation of the automatic protest, confirmed as any change of other data) is left out, and so
// is one whose datum no export gives (the guarantor's data).
const bool kRespostas = RegistraRespostas({
    {{cobBradesco, cobBancoAthenaBradesco},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt",
     "Registrar=02 Baixar=09 ProtestoFinsFalimentares=25 ConcederAbatimento=12 CancelarAbatimento=13 "
     "AlterarVencimento=14 AlterarControleParticipante=21 Protestar=19 SustarProtestoBaixarTitulo=20 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 "
     "AlterarOutrosDados=33 OutrasOcorrencias=33 PedidoNegativacao=73 ExcluirNegativacaoBaixar=74 "
     "ExcluirNegativacaoManterEmCarteira=74 AcertarRateioCredito=68 CancelarRateioCredito=69",
     "32:04"},
    {{cobBradesco, cobBancoAthenaBradesco},
     TZuvoLayoutRemessa::c240,
     "bradesco-cnab240.txt",
     "Registrar=02 Baixar=09 ProtestoFinsFalimentares=47 ConcederAbatimento=12 CancelarAbatimento=13 "
     "AlterarVencimento=14 Protestar=19 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 "
     "SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 AlterarNumeroTituloBeneficiario=40 "
     "AlterarControleParticipante=41 AlterarDadosPagador=42 AlterarNomeEnderecoSacado=42 "
     "AlterarOutrosDados=27 AlterarDadosRateioCredito=33 "
     "PedidoCancelamentoDadosRateioCredito=34 PedidoDesagendamentoDebietoAutom=35",
     "26:04"},
    {{cobUniprime, cobMoneyPlus},
     TZuvoLayoutRemessa::c400,
     "the layout's Part (no manual kept)",
     "Registrar=02 Baixar=09 ProtestoFinsFalimentares=25 ConcederAbatimento=12 CancelarAbatimento=13 "
     "AlterarVencimento=14 AlterarControleParticipante=21 Protestar=19 CancelarInstrucaoProtestoBaixa=20 "
     "CancelarInstrucaoProtesto=20 OutrasOcorrencias=33",
     "32:04"},
    {{cobMoneyPlus},
     TZuvoLayoutRemessa::c240,
     "the layout's Part (no manual kept)",
     "Registrar=02 Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 CancelarInstrucaoProtestoBaixa=20 CancelarInstrucaoProtesto=20 "
     "AlterarNomeEnderecoSacado=42 BaixaTituloNegativadoSemProtesto=54",
     "26:04"},
});

}  // namespace
}  // namespace tavro::teste
