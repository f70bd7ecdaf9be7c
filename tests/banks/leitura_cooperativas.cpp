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
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},
         {P, 119, 126, JurosData, "ddmmyyyy"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, kSicrediDesconto240},
         {P, 143, 150, DescontoData, "ddmmyyyy", "151-165!=000000000000000"},
         {P, 151, 165, DescontoValor, "2", "151-165!=000000000000000"},
         {P, 181, 195, AbatimentoValor, "2"},
         // 36.3P and 37.3P: "1" in calendar days, but 3 or 4 days are business days; "8" the same
         // days for a negative listing. 38.3P and 39.3P: the write-off is always "1" and "060", the
         // bank's own term, and reads nothing of the title.
         {P, 221, 221, ProtestoCodigo, "1=Corridos 3=Nenhum", "221!=8 222-223!=03 222-223!=04"},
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
});

}  // namespace
}  // namespace tavro::teste
