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

// The default CNAB 400 message record of `Banco`, numbered `nRegistro` + 1, carrying four message
// lines from line `Primeira` on (counting from 0); empty when the title has none from there. A
// layout whose detail has no field for the first line starts from 0, so the first line is never
// the one left out.
std::u16string MensagensCNAB400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo, int nRegistro, int Primeira);

}  // namespace tavro
