// Banco do Brasil's remittances as the bank reads them, and the layouts that write the same records
// (the API and web-service kinds, Pense Bank).

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

const std::vector<TZuvoTipoCobranca> kBancos = {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS,
                                                cobPenseBankAPI};

// The 7-digit agreement's detail record. The protest instructions of 157-160: "06" with the days
// at 392-393 (6 to 29, 35 or 40 calendar days), or an instruction with a term of its own.
constexpr const char* kInstrucao400 =
    "00=Nenhum 07=Nenhum 06=ProtestoCorridos@392-393 03=ProtestoUteis:3 04=ProtestoUteis:4 05=ProtestoUteis:5 "
    "10=ProtestoCorridos:10 15=ProtestoCorridos:15 20=ProtestoCorridos:20 25=ProtestoCorridos:25 "
    "30=ProtestoCorridos:30 45=ProtestoCorridos:45";
constexpr Registro kDetalhe = Tipo('7'), kMulta = Tipo('5');

const bool kRegistrado = RegistraLeituras({
    {kBancos,
     TZuvoLayoutRemessa::c400,
     "bb-cnab400-cbr641.txt",
     {
         {kDetalhe, 111, 120, NumeroDocumento},  // 22.7 Seu Número/Número do Título
         {kDetalhe, 157, 158, Instrucao, kInstrucao400},  // 31.7 Instrução Codificada
         {kDetalhe, 159, 160, Instrucao, kInstrucao400},  // 32.7 Instrução Codificada
         // 33.7 Juros de Mora por Dia de Atraso: an amount a day, from the day after the due date.
         {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 161, 173, JurosValor, "2"},
         // 34.7 and 35.7: an amount up to a date ("777777", a discount a day paid early, is not
         // read: the manual does not say whether its days are calendar or business days).
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
         {kDetalhe, 180, 192, DescontoValor, "2"},
         {kDetalhe, 206, 218, AbatimentoValor, "2"},  // 37.7 Valor do Abatimento
         // 47.7 and note 13: the guarantor, where 88 says so, in fixed places for a CNPJ or a CPF;
         // otherwise a message.
         {kDetalhe, 352, 372, AvalistaNome, "", "088=A 374-377=CNPJ"},
         {kDetalhe, 378, 391, AvalistaDocumento, "", "088=A 374-377=CNPJ"},
         {kDetalhe, 352, 376, AvalistaNome, "", "088=A 378-380=CPF"},
         {kDetalhe, 381, 391, AvalistaDocumento, "", "088=A 378-380=CPF"},
         {kDetalhe, 352, 391, Mensagem, "", "088=branco"},
         // Registro Detalhe Tipo 5 - Multa, notes 15 to 17.
         {kMulta, 4, 4, MultaCodigo, "1=Valor 2=Percentual 9=Nenhuma", "002-003=99"},
         {kMulta, 5, 10, MultaData, "ddmmyy", "002-003=99"},
         {kMulta, 11, 22, MultaValor, "2", "002-003=99"},
     }},
    {kBancos,
     TZuvoLayoutRemessa::c240,
     "bb-cnab240-2017.txt",
     {
         {P, 63, 77, NumeroDocumento},                                 // C011
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},  // C018
         {P, 119, 126, JurosData, "ddmmyyyy"},                         // C019
         {P, 127, 141, JurosValor, "2"},                               // C020
         // C021: "O Banco do Brasil só trata os códigos '1', '2' e '3'".
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         // C026/C027: "O Banco do Brasil trata somente os códigos '1' ..., '2' ... e '3'". The
         // write-off (224-227) is "Campo não tratado pelo sistema": none is read.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
         {P, 222, 223, ProtestoDias},
         {Q, 155, 169, AvalistaDocumento},
         // "São tratadas somente 21 posições, da posição 170 a 190."
         {Q, 170, 190, AvalistaNome},
         // G073, G074 ("Sistema aceita a mesma data do vencimento, ou dia seguinte"), G075.
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy"},
         {R, 75, 89, MultaValor, "2"},
         // C037 Mensagem 3; the second and third discounts (R 18-65) are "Campo não tratado".
         {R, 100, 139, Mensagem},
     }},
});

}  // namespace
}  // namespace tavro::teste
