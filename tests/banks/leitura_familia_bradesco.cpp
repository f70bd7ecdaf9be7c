// The remittances of the layouts in Bradesco's family that write records of their own, as their
// banks read them: BIC, Uniprime Norte do Paraná, Cresol SC/RS and Cresol, Pine and Pine through
// Bradesco, Alfa. Uniprime, Money Plus and Athena write Bradesco's records as they are and are read
// with Bradesco's tables (leitura_bradesco.cpp). Where no manual of the bank is kept, the layout's
// own record decides, read against Bradesco's manual where the layout follows Bradesco's record.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr Registro kDetalhe = Tipo('1'), kMensagens = Tipo('2');

// Bradesco's type 2 record with the title's first four lines, where the detail has no field for
// a message.
const std::vector<Campo> kQuatroMensagens = {
    {kMensagens, 2, 81, Mensagem},
    {kMensagens, 82, 161, Mensagem},
    {kMensagens, 162, 241, Mensagem},
    {kMensagens, 242, 321, Mensagem},
};

const bool kRegistrado = RegistraLeituras({
    {{cobBicBanco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, a type 1 and a type 2 per title",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 111, 120, NumeroDocumento},
              // "0700" asks the protest, its calendar days at 392-393; "00" nothing.
              {kDetalhe, 157, 158, Instrucao, "00=Nenhum 07=ProtestoCorridos@392-393"},
              // "2" a percentage of the title's value from its date, "3" no fine.
              {kDetalhe, 353, 353, MultaCodigo, "2=Percentual 3=Nenhuma"},
              {kDetalhe, 354, 359, MultaData, "ddmmyy"},
              {kDetalhe, 360, 372, MultaValor, "2"},
              // The guarantor by its document alone; the record has no field for its name.
              {kMensagens, 150, 164, AvalistaDocumento},
            }})},
    {{cobUniprimeNortePR},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, Bradesco's type 1 with its own instructions",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
              {kDetalhe, 67, 70, MultaValor, "2"},
              {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
              {kDetalhe, 111, 120, NumeroDocumento},
              // The instruction and its days: "01" protest in calendar days, "02" in business days,
              // "07" negative listing, "03" (or "00") neither.
              {kDetalhe, 157, 158, Instrucao,
               "00=Nenhum 03=Nenhum 01=ProtestoCorridos@159-160 02=ProtestoUteis@159-160 "
               "07=NegativacaoCorridos@159-160"},
            },
            kQuatroMensagens})},
    {{cobBancoCresolSCRS, cobBancoCresol},
     TZuvoLayoutRemessa::c400,
     "cresol-cnab400-remessa.txt; the message record Bradesco's type 2 (bradesco-cnab400.txt)",
     Junta({CobrancaBradesco400(),
            {
              // 066 "Se = 2 considerar percentual de multa. Se = 0, sem multa".
              {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
              {kDetalhe, 67, 70, MultaValor, "2"},
              {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
              {kDetalhe, 111, 120, NumeroDocumento},
              // 157-160 "Primeira/Segunda instrução: Branco": no protest and no write-off.
              // 335-394 "Sacador/Avalista ou Segunda Mensagem: Branco": the lines go in the message
              // record, from the first on.
            },
            kQuatroMensagens})},
    {{cobBancoCresol},
     TZuvoLayoutRemessa::c240,
     "no manual kept: FEBRABAN's segments (febraban-cnab240-v10-btg.txt) with the layout's own codes",
     {
         {P, 63, 77, NumeroDocumento},  // C011
         // C018, with the layout's "0" for no interest.
         {P, 118, 118, JurosCodigo, "0=Nenhum 1=ValorDia 2=TaxaMensal"},
         {P, 119, 126, JurosData, "ddmmyyyy"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, kDescontoC021},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},  // C026
         {P, 222, 223, ProtestoDias},                                    // C027
         // The layout's code is "0" and no days: it sends no write-off.
         {P, 224, 224, BaixaCodigo, "0=Nenhum"},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         {R, 18, 18, Desconto2Codigo, kDescontoC021},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         {R, 42, 42, Desconto3Codigo, kDescontoC021},
         {R, 43, 50, Desconto3Data, "ddmmyyyy"},
         {R, 51, 65, Desconto3Valor, "2"},
         // G073 "1 = Valor Fixo, 2 = Percentual"; "0" where the title has none.
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy"},
         {R, 75, 89, MultaValor, "2"},
     }},
    {{cobBancoPine, cobBancoPineBradesco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own records (type 1, type 2 messages, type 5 guarantor)",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 38, 62, NumeroDocumento},
              // "0" no fine, "1" an amount in cents, "2" a rate with four decimals; the days after the
              // due date it runs from.
              {kDetalhe, 90, 90, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
              {kDetalhe, 91, 103, MultaValor, "Valor:2 Percentual:4"},
              {kDetalhe, 104, 105, MultaData, "dias"},
              {kDetalhe, 352, 391, AvalistaNome},
              {Tipo('5'), 124, 137, AvalistaDocumento},
              // "20" and five lines of 69.
              {kMensagens, 3, 71, Mensagem},
              {kMensagens, 72, 140, Mensagem},
              {kMensagens, 141, 209, Mensagem},
              {kMensagens, 210, 278, Mensagem},
              {kMensagens, 279, 347, Mensagem},
            }})},
    {{cobBancoAlfa},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, Bradesco's shape",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 111, 120, NumeroDocumento},
              // "06" and the protest's calendar days; a write-off goes with the host's own instruction.
              {kDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160"},
              {kDetalhe, 335, 349, AvalistaDocumento},
              {kDetalhe, 352, 394, AvalistaNome},
            },
            kQuatroMensagens})},
});

}  // namespace
}  // namespace tavro::teste
