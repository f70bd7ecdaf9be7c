#pragma once
// Rules every remittance writer shares for the values a host gives a title: each reaches the
// record in the bank's form, or the remittance is refused naming it. A value a record has no
// field for would otherwise vanish while the remittance answers OK, and the bank would register
// the title without the interest, discount or fine the payer was told about.

#include <string>
#include <string_view>

namespace tavro {

class TZuvoBancoClass;
class TZuvoTitulo;

// A value the host gave that the record of bank `banco` has no field for. `valor` names it as the
// message says it ("o abatimento", "a data do desconto").
[[noreturn]] void RecusaSemCampo(std::u16string_view banco, std::u16string_view valor);

// For records with room for fewer discounts than the title's three: a second or third discount
// beyond the `descontos` the record carries is refused naming it.
void ExigeDescontosQueCabem(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, int descontos);

// For records without a field for the date interest or the fine starts: the bank charges them
// from the day after the due date. A title with that date, an earlier one, or none, is written; a
// later date is refused naming it, since the bank would charge from another day than the host's.
void ExigeJurosDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco);
void ExigeMultaDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco);

// What the title may carry that a layout's record has no field for (only the C++ facade sets
// these). Each value the title carries and the record cannot is refused naming it, so that a
// write-off, a guarantor, a negative listing, an IOF amount, the host's own number or a third
// instruction never vanish from the file while the remittance answers OK. Written with the
// fields the record lacks: `RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true})`.
struct SemCampos {
  bool baixa = false;        // the write-off date
  bool avalista = false;     // the guarantor's name and document
  bool negativacao = false;  // a negative listing asked (code, date or days)
  bool iof = false;
  bool seuNumero = false;
  bool instrucao3 = false;
};
void RecusaSemCampos(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, SemCampos sem);

// For records whose write-off term the bank fixes: a write-off date that term after the due date
// asks for what the bank does anyway and is written; any other is refused naming it.
void ExigeBaixaNoPrazoDoBanco(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, int dias);

// How a record's field takes the fine: as a rate of the title's value (percent), as an amount,
// or as the title gives it (a fixed amount or a rate), the record's code saying which.
enum class UnidadeMulta { Taxa, Valor, DoTitulo };

// The title's fine as the digits of a record field with `casas` decimals, in `unidade`; 0 when
// the title has none. A fixed fine a field takes as a rate, or a rate it takes as an amount, is
// converted over the title's value: an amount to the cent, a rate only where it gives back the
// same amount to the cent (R$ 3,71 on R$ 1.500,00 is 0,2473 %, which two decimals would make
// 0,25 %, R$ 3,75). A figure the field cannot carry exactly (2,555 % in a field of two decimals)
// is refused naming the fine, rather than rounded to another charge than the boleto's. A negative
// fine comes back negative in the field's unit, for the field to refuse naming its columns.
int64_t MultaRemessa(const TZuvoTitulo& ZuvoTitulo, UnidadeMulta unidade, int casas, std::u16string_view banco);

// The default CNAB 400 message record of `Banco`, numbered `nRegistro` + 1, carrying four message
// lines from line `Primeira` on (counting from 0); empty when the title has none from there. A
// layout whose detail has no field for the first line starts from 0, so the first line is never
// the one left out.
std::u16string MensagensCNAB400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo, int nRegistro, int Primeira);

}  // namespace tavro
