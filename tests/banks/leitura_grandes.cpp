// The remittances of Caixa (SIGCB and SICOB) as the bank reads them.

#include <utility>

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

// --- Caixa ----------------------------------------------------------------------------------------

// NE025 (CNAB 400) and C027 (CNAB 240): the protest's days "Pode ser de 02 a 90 dias, sendo: De 02
// a 05 = dias úteis, Acima de 05 = dias corridos".
constexpr const char* kDiasUteis400[] = {"392-393=02", "392-393=03", "392-393=04", "392-393=05"};
constexpr const char* kDiasUteis240[] = {"222-223=02", "222-223=03", "222-223=04", "222-223=05"};

// NE024/NE025: "01 = Protestar", "02 = Devolver (Não Protestar)" with its calendar days. Every
// title not protested is returned: 99 days, the longest term, is what the writer asks for a title
// without a write-off date.
constexpr const char* kInstrucaoCaixaUteis = "01=ProtestoUteis@392-393 02=Baixar@392-393";
constexpr const char* kInstrucaoCaixaCorridos = "01=ProtestoCorridos@392-393 02=Baixar@392-393";
constexpr const char* kInstrucaoCaixa99 = "01=ProtestoCorridos@392-393 02=Nenhum";
constexpr const char* kOutrosDias400 = "392-393!=02 392-393!=03 392-393!=04 392-393!=05 392-393!=99";

// NE061 (CNAB 400); C021 (CNAB 240) has "0", "1" and "2" only.
constexpr const char* kDescontoCaixa400 =
    "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 4=ValorDiaUtil 5=PercentualDiaCorrido "
    "6=PercentualDiaUtil";
constexpr const char* kDescontoCaixa240 = "0=Nenhum 1=ValorAteData 2=PercentualAteData";

// C026/C027 with C028/C029: protest "1" with its days, the business days as above; the write-off
// "1" with its calendar days, "2" only beside a protest; 099 as in the CNAB 400.
constexpr const char* kOutrosDias240 = "222-223!=02 222-223!=03 222-223!=04 222-223!=05";

std::vector<Campo> ProtestoEBaixa240(std::vector<Campo> campos) {
  for (const char* uteis : kDiasUteis240) campos.push_back({P, 221, 221, ProtestoCodigo, "1=Uteis 3=Nenhum", uteis});
  campos.push_back({P, 221, 221, ProtestoCodigo, "1=Corridos 3=Nenhum", kOutrosDias240});
  campos.push_back({P, 222, 223, ProtestoDias});
  campos.push_back({P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum", "225-227!=099"});
  campos.push_back({P, 225, 227, BaixaDias, "", "225-227!=099"});
  campos.push_back({P, 224, 224, BaixaCodigo, "1=Nenhum", "225-227=099"});
  return campos;
}

// The segments both Caixa's CNAB 240 and SICOB's write: C018 to C021 in segment P, the guarantor
// in Q, and the fine of G073 to G075 ("a data a partir da qual a Multa deve ser cobrada") in R.
// C019's interest date "deverá ser maior que a Data de Vencimento"; a fine dated on the due date
// would be charged on it (G074), so neither may carry it.
std::vector<Campo> Caixa240(const char* jurosCodigos, std::initializer_list<Campo> proprios) {
  std::vector<Campo> campos = {
      {P, 63, 73, NumeroDocumento},
      {P, 118, 118, JurosCodigo, jurosCodigos},
      {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
      {P, 127, 141, JurosValor, "2"},
      {P, 142, 142, DescontoCodigo, kDescontoCaixa240},
      {P, 143, 150, DescontoData, "ddmmyyyy"},
      {P, 151, 165, DescontoValor, "2"},
      {P, 181, 195, AbatimentoValor, "2"},
      {Q, 155, 169, AvalistaDocumento},
      {Q, 170, 209, AvalistaNome},
      {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
      {R, 67, 74, MultaData, "ddmmyyyy >vencimento"},
      {R, 75, 89, MultaValor, "2"},
  };
  campos.insert(campos.end(), proprios);
  return ProtestoEBaixa240(std::move(campos));
}

std::vector<Campo> Caixa400() {
  std::vector<Campo> campos = {
      // 78-83 "Data início de Juros" (NE063, "deverá ser maior que a Data de Vencimento"), 161-173
      // NE064 "Valor de juros por dia (corrido)".
      {kDetalhe, 78, 83, JurosData, "ddmmyy >vencimento"},
      {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
      {kDetalhe, 161, 173, JurosValor, "2"},
      // NE057, NE061, NE062.
      {kDetalhe, 84, 84, DescontoCodigo, kDescontoCaixa400},
      {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
      {kDetalhe, 180, 192, DescontoValor, "2"},
      {kDetalhe, 111, 120, NumeroDocumento},
      {kDetalhe, 206, 218, AbatimentoValor, "2"},
      // "Valor nominal da multa", from the date of NE059 ("Data a partir da qual a multa deverá
      // ser cobrada"), the due date itself being one it charges on.
      {kDetalhe, 0, 0, MultaCodigo, "Valor"},
      {kDetalhe, 352, 357, MultaData, "ddmmyy >vencimento"},
      {kDetalhe, 358, 367, MultaValor, "2"},
      {kDetalhe, 368, 389, AvalistaNome},
      {kDetalhe, 157, 158, Instrucao, kInstrucaoCaixaCorridos, kOutrosDias400},
      {kDetalhe, 157, 158, Instrucao, kInstrucaoCaixa99, "392-393=99"},
  };
  for (const char* uteis : kDiasUteis400) campos.push_back({kDetalhe, 157, 158, Instrucao, kInstrucaoCaixaUteis, uteis});
  // Record 2, NE030: "até no máximo 6 linhas x 40 colunas".
  for (int i = 0; i < 6; ++i) campos.push_back({Tipo('2'), 143 + 40 * i, 182 + 40 * i, Mensagem});
  return campos;
}

// What Caixa's CNAB 400 detail asks of the bank (NE017 whole), the title's due date, value and kind
// of document (NE022 whole).
const std::vector<Campo> kProprios400 = {
    {kDetalhe, 109, 110, Movimento,
     "01=Registrar 02=Baixar 03=ConcederAbatimento 04=CancelarAbatimento 05=AlterarVencimento 06=AlterarUsoEmpresa "
     "07=AlterarPrazoProtesto 08=AlterarPrazoDevolucao 09=AlterarOutrosDados 10=AlterarDadosEmissaoBloqueto "
     "11=AlterarProtestoDevolucao 12=AlterarDevolucaoProtesto"},
    {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
    {kDetalhe, 127, 139, ValorTitulo, "2"},
    {kDetalhe, 148, 149, Especie,
     "01=DM 02=NP 03=DS 04=CH 05=NS 06=LC 07=DMI 08=NCC 09=OU 10=NCI 11=NCR 12=DSI 13=NPR 14=TM 15=TS 16=DR 17=RC "
     "18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR 26=NCE 30=EC 31=CC 32=BP"},
};

// The same in segment P: C004 whole; 33 (the beneficiaries of a split of the credit, in segments
// Y-50, which no field of the component holds), 36 to 38 (the bank's register of payers) and 40
// ("Serviços") with no kind of the component to ask them. C015 whole.
const std::vector<Campo> kProprios240 = {
    {P, 16, 17, Movimento,
     "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 07=ConcederDesconto "
     "08=CancelarDesconto 09=Protestar 10=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
     "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 12=AlterarJurosMora 13=DispensarJuros "
     "14=AlterarMulta 15=DispensarMulta 16=AlterarDesconto 17=NaoConcederDesconto 18=AlterarValorAbatimento "
     "31=AlterarOutrosDados|AlterarNomeEnderecoSacado|AlterarDadosPagador 33=- 34=PedidoCancelamentoDadosRateioCredito "
     "36=- 37=- 38=- 40=- 47=AlteracaoValorNominal|AlterarValorTitulo 48=AlterarValorMinimoMaximo|AlterarValorMinimo"},
    {P, 78, 85, Vencimento, "ddmmyyyy"},
    {P, 86, 100, ValorTitulo, "2"},
    {P, 107, 108, Especie,
     "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM 15=TS 16=NS 17=RC "
     "18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR 31=CC 32=BP 99=OU"},
};

const bool kCaixa = RegistraLeituras({
    {{cobCaixaEconomica}, c400, "caixa-cnab400-novos.txt", Junta({Caixa400(), kProprios400})},
    {{cobCaixaEconomica},
     c240,
     "caixa-sigcb-cnab240.txt",
     Junta({Caixa240("1=ValorDia 2=TaxaMensal 3=Nenhum",
              {
                  {R, 18, 18, Desconto2Codigo, kDescontoCaixa240},
                  {R, 19, 26, Desconto2Data, "ddmmyyyy"},
                  {R, 27, 41, Desconto2Valor, "2"},
                  {R, 42, 42, Desconto3Codigo, kDescontoCaixa240},
                  {R, 43, 50, Desconto3Data, "ddmmyyyy"},
                  {R, 51, 65, Desconto3Valor, "2"},
                  // C037: Mensagens 3 and 4, then 5 to 8 of segment S, "tipo de impressão" 3.
                  {R, 100, 139, Mensagem},
                  {R, 140, 179, Mensagem},
                  {S, 19, 58, Mensagem, "", "018-018=3"},
                  {S, 59, 98, Mensagem, "", "018-018=3"},
                  {S, 99, 138, Mensagem, "", "018-018=3"},
                  {S, 139, 178, Mensagem, "", "018-018=3"},
              }), kProprios240})},
});

// C044 and NE033, each instruction's confirmation; the rejection of an instruction is C044's 26 with
// its reason (C047A) and NE033's 99 with its code at 80-82. Left out: the changes of the payer's
// data, whose 27 is the confirmation of "outros dados" of any kind, and 06, the change of "Uso da
// Empresa", and 48, the change of the limits of a payment (confirmed as 62), which no export can
// send.
const bool kCaixaRespostas = RegistraRespostas({
    {{cobCaixaEconomica},
     c240,
     "caixa-sigcb-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ConcederDesconto=07 "
     "CancelarDesconto=08 Protestar=19 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 "
     "SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 AlterarOutrosDados=27 "
     "AlteracaoValorNominal=61 AlterarValorTitulo=61",
     "26:08"},
    {{cobCaixaEconomica},
     c400,
     "caixa-cnab400-novos.txt",
     "Baixar=02 ConcederAbatimento=03 CancelarAbatimento=04 AlterarVencimento=05 "
     "AlterarPrazoProtesto=07 AlterarPrazoDevolucao=08 AlterarOutrosDados=09 AlterarDadosEmissaoBloqueto=10 "
     "AlterarProtestoDevolucao=11 AlterarDevolucaoProtesto=12",
     "99:02"},
});

// The numeric columns of Caixa's records, as the manuals picture them ("9(n)"). Left out: the
// agency's check digit; what the manuals picture "9" and fill otherwise, by their words: CNAB 400's
// "Aceite" (NE023, "A", "S" or "N"), its 76 (NE055, "1 ou 'branco'") and 77 ("Campos em branco"),
// the position of the beneficiary code NE004 (A1) has blank for a code of 6 digits (the header's
// 37, the detail's 21, the message record's 28) and the layout's version the header leaves blank
// (NE065); CNAB 240's "Cód. Bco. Corresp." of segment Q (C031, "Deixar branco").
const bool kCaixaFiguras = RegistraFiguras({
    {{cobCaixaEconomica},
     c400,
     "caixa-cnab400-novos.txt",
     {
         {Cabecalho, "1 2 10-11 27-30 31-36 77-79 95-100 390-394 395-400"},
         {kDetalhe, "1 2-3 4-17 18-20 22-27 28 29 30-31 57-58 59-73 78-83 84 107-108 109-110 121-126 127-139 "
                    "140-142 143-147 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 "
                    "221-234 327-334 352-357 358-367 390-391 392-393 394 395-400"},
         {Tipo('2'), "1 2-3 4-17 18-21 22-27 57-58 59-73 107-108 109-110 140-142 395-400"},
         {Trailer, "1 395-400"},
     },
     // 3.1.2: an entry and the changes take the messages of type 2; the instructions (the write-off,
     // the abatement and its cancellation) only types 1, 3 and 4.
     {{Tipo('2'), "01 05 06 07 08 09 10 11 12"}}},
    {{cobCaixaEconomica},
     c240,
     "caixa-sigcb-cnab240.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 33-52 53-57 59-64 65-71 72 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 12-13 14-16 18 19-33 34-39 40-53 54-58 60-65 66-72 73 184-191 192-199 "
                         "200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-29 30-37 38-39 40 41-42 43-57 58 59 61 78-85 86-100 101-105 107-108 "
             "110-117 118 119-126 127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89"},
         {S, "1-3 4-7 8 9-13 16-17 18", "018-018=3"},
         {Y, "1-3 4-7 8 9-13 16-17 18-19 20-21 22-23 24 25-39 40 41-55", "018-019=53"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92"},
         {Trailer, "1-3 4-7 8 18-23 24-29"},
     },
     // 3.1.2: segment S goes with an entry; instructions and changes are P, Q, R and Y.
     {{S, "01"}}},
});

// --- Caixa SICOB ----------------------------------------------------------------------------------

// The detail is record "7" where the beneficiary's agreement has seven digits, else "1".
constexpr Registro kDetalheSicob = Tipo('1', '7');

// No manual of SICOB's is kept: its Parts give the columns. Its CNAB 240 is FEBRABAN's segments,
// read with the codes of Caixa's own CNAB 240 manual (caixa-sigcb-cnab240.txt, C018, C021, C026 to
// C029), which the Part writes for interest, discount, protest and write-off.
const bool kSicob = RegistraLeituras({
    {{cobCaixaSicob},
     c400,
     "the Caixa SICOB CNAB 400 Part (no manual kept)",
     JurosEDesconto400(kDetalheSicob, {
         {kDetalheSicob, 77, 106, Mensagem},
         {kDetalheSicob, 111, 120, NumeroDocumento},
         // The Part's instruction 1 is the host's; without a protest the record asks "07".
         {kDetalheSicob, 157, 158, Instrucao, "07=Nenhum"},
         // The Part's interest date, which Caixa's SIGCB manual reads as the fine's date: both
         // state the day after the due date.
         {kDetalheSicob, 352, 357, JurosData, "ddmmyy"},
         {kDetalheSicob, 206, 218, AbatimentoValor, "2"},
         // The fine's amount in cents, from the day after the due date.
         {kDetalheSicob, 0, 0, MultaCodigo, "Valor"},
         {kDetalheSicob, 0, 0, MultaData, "DiaSeguinte"},
         {kDetalheSicob, 358, 367, MultaValor, "2"},
         // The Parts' instruction codes (less 09, whose protest the record cannot carry) and species.
         {kDetalheSicob, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=AlterarControleParticipante 08=AlterarNumeroControle "
          "10=CancelarInstrucaoProtestoBaixa|CancelarInstrucaoProtesto 11=DispensarJuros "
          "12=AlterarNomeEnderecoSacado 31=OutrasOcorrencias 32=CancelarDesconto"},
         {kDetalheSicob, 121, 126, Vencimento, "ddmmyy"},
         {kDetalheSicob, 127, 139, ValorTitulo, "2"},
         {kDetalheSicob, 148, 149, Especie, "01=DM 02=NP 03=NS 05=RC 08=LC 12=DS 13=ND"},
     })},
    {{cobCaixaSicob},
     c240,
     "the Caixa SICOB CNAB 240 Part, with the codes of caixa-sigcb-cnab240.txt",
     // The Part's "0" where there is no interest; its movement codes and species (FEBRABAN's 01 to
     // 22, and 99 for the others).
     Caixa240("0=Nenhum 1=ValorDia 2=TaxaMensal 3=Nenhum",
              {
                  {P, 16, 17, Movimento,
                   "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                   "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=CancelarInstrucaoProtesto "
                   "31=DispensarJuros"},
                  {P, 78, 85, Vencimento, "ddmmyyyy"},
                  {P, 86, 100, ValorTitulo, "2"},
                  {P, 107, 108, Especie,
                   "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM "
                   "15=TS 16=NS 17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 99=OU"},
              })},
});

// The numeric columns of SICOB's records, no manual of it being kept: the Parts' "9" and "9<"
// columns, with the constants and codes of digits ("K") the Parts write. Left out: the check
// digits of the agency and of the beneficiary code; CNAB 400's nosso número and postal code,
// which the Part aligns right with blanks ("X>"); CNAB 240's species (pictured "X") and the
// guarantor's kind of segment Q, blank without a guarantor.
const bool kSicobFiguras = RegistraFiguras({
    {{cobCaixaSicob},
     c400,
     "the Caixa SICOB CNAB 400 Part (no manual kept)",
     {
         {Cabecalho, "1 2 10-11 27-42 77-79 95-100 390-394 395-400"},
         {kDetalheSicob, "1 2-3 4-17 18-33 36-37 107-108 109-110 121-126 127-139 140-142 143-147 148-149 151-156 "
                         "157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 352-357 358-367 "
                         "390-391 392-393 394 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobCaixaSicob},
     c240,
     "the Caixa SICOB CNAB 240 Part (no manual kept)",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 33-36 37-47 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 12-13 14-16 18 19-33 34-37 38-48 54-58 60-71 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 47-57 58 59 60 61-62 78-85 86-100 101-105 106 110-117 118 119-126 "
             "127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 225-227 228-229"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-136 155-169"},
         {R, "1-3 4-7 8 9-13 16-17 66 67-74 75-89"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 70-75 76-92"},
         {Trailer, "1-3 4-7 8 18-23 24-29"},
     }},
});

// The Parts' return tables: each instruction's confirmation; the rejection of an instruction is
// the CNAB 240's 26 with its reason, the CNAB 400's 99.
const bool kSicobRespostas = RegistraRespostas({
    {{cobCaixaSicob},
     c240,
     "the Caixa SICOB Part",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtesto=20",
     "26:08"},
    {{cobCaixaSicob},
     c400,
     "the Caixa SICOB Part",
     "Baixar=02 ConcederAbatimento=03 CancelarAbatimento=04 AlterarVencimento=05 AlterarControleParticipante=06 "
     "CancelarInstrucaoProtestoBaixa=27 CancelarInstrucaoProtesto=27 AlterarNomeEnderecoSacado=09 "
     "OutrasOcorrencias=09",
     "99"},
});

}  // namespace
}  // namespace tavro::teste
