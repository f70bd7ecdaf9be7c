// Bradesco's remittances as the bank reads them, and the layouts that write Bradesco's records as
// they are: Uniprime and Money Plus both families (Uniprime writes no CNAB 240), Athena the CNAB 240
// ones and Bradesco's CNAB 400 type 1 record, with no type 2 after it.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr Registro kDetalhe = Tipo('1'), kMensagens = Tipo('2');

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
        // not count the protest's days in business days.
        {kDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160 18=Baixar@159-160"},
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

const bool kRegistrado = RegistraLeituras({
    {{cobBradesco, cobUniprime, cobMoneyPlus}, TZuvoLayoutRemessa::c400, "bradesco-cnab400.txt", ComMensagens400()},
    {{cobBancoAthenaBradesco}, TZuvoLayoutRemessa::c400, "bradesco-cnab400.txt", kTransacao400},
    {{cobBradesco, cobBancoAthenaBradesco, cobMoneyPlus},
     TZuvoLayoutRemessa::c240,
     "bradesco-cnab240.txt",
     {
         {P, 63, 77, NumeroDocumento},                                     // C011
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
         {P, 119, 126, JurosData, "ddmmyyyy"},                             // C019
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
     }},
});

}  // namespace
}  // namespace tavro::teste
