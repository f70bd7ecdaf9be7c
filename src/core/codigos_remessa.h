#pragma once
// The codes a remittance record writes beside an amount or a date, worked out from what the
// title carries. The exports set amounts and dates but no kinds (of discount, interest or
// protest), so a kind left at its default is the one the value implies; a kind without its
// value announces nothing, since the bank would apply a charge the title does not carry.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "util/types.h"

namespace tavro {

class TZuvoTitulo;

// The first discount's kind: the kind the caller set; without one, a fixed amount up to its date
// when the title has an amount (what an amount given through the exports is), else none.
TZuvoTipoDesconto TipoDescontoRemessa(const TZuvoTitulo& t);

// The date a record gives the first discount: its own, or the due date when the host gave none
// (a discount without its date runs to the due date); 0 when the title has no discount.
TDateTime DataDescontoRemessa(const TZuvoTitulo& t);

// The same for a record whose date column stands apart from any discount code: the host's date as
// given, even without an amount, or the due date for a discount given without one.
TDateTime DataDescontoOuVencimento(const TZuvoTitulo& t);

// The first day a record gives the interest, or the fine: the title's own date, or the day after
// the due date when the host gave none (they run only once the title is overdue); 0 when the title
// carries none. Every layout that writes their date writes this one, so that a title without a
// date is charged from the same day by every bank.
TDateTime DataJurosRemessa(const TZuvoTitulo& t);
TDateTime DataMultaRemessa(const TZuvoTitulo& t);

// The first day a record whose date must come after the due date gives the interest or the fine of
// `data` (DataJurosRemessa, DataMultaRemessa): the date itself, or the day after the due date for
// one on or before it, which means that day (a payment on the due date is on time); 0 for none.
TDateTime PrimeiroDiaAposVencimento(TDateTime data, TDateTime vencimento);

// Whether an instruction asks the bank to protest the title (a protest, urgent or for bankruptcy
// purposes, or the automatic one): its record carries the protest's days.
bool InstrucaoDeProtesto(TZuvoTipoOcorrencia tipo);
// Whether an instruction writes the title off or withdraws or forbids its protest: its record
// asks for no protest, whatever the title carried when it was registered, since one record asking
// to protest and not to protest is refused by the bank.
bool InstrucaoSemProtesto(TZuvoTipoOcorrencia tipo);

// Days after the due date the title goes to protest, counted as its kind of days says; 0 when
// it does not go (no protest date or days, the caller asked for no protest, or the title's
// instruction asks for none: InstrucaoSemProtesto).
int DiasProtestoRemessa(const TZuvoTitulo& t);

// FEBRABAN's CNAB 240 protest code (segment P): "1" calendar days, "2" working days, "3" do not
// protest.
std::u16string CodigoProtestoFebraban(const TZuvoTitulo& t);

// Days after the due date the title is to be written off; 0 when the host set no write-off date
// after the due date.
int DiasBaixaRemessa(const TZuvoTitulo& t);

// FEBRABAN's write-off of segment P (224-227): "1" and the days when the host set a write-off
// date, otherwise `semBaixa`, the layout's own four characters for a title without one. A term
// the three digits cannot hold is refused: cut, the title would be written off on another day.
std::u16string BaixaFebraban(const TZuvoTitulo& t, std::u16string_view semBaixa);

// For layouts whose protest days go beside an instruction only the host can choose (the layout
// knows no code of the bank's own to put there): refuses days without an instruction that could
// ask for the protest (`instrucao` blank or zeros, or one of `naoProtesta`), since the bank would
// read the days and protest nothing while the remittance answered success. `campos` names where
// the host gives the instruction.
void ExigeInstrucaoDeProtesto(std::u16string_view banco, int dias, std::u16string_view instrucao,
                              std::u16string_view campos,
                              std::initializer_list<std::u16string_view> naoProtesta = {});


// FEBRABAN's guarantor kind (segment Q 154): "0" when the title names no guarantor's document,
// otherwise "1" a person, "2" a company, "9" another kind.
std::u16string TipoAvalistaFebraban(const TZuvoTitulo& t);

// Whether the title names its nosso número: a blank one or zeros leave the bank to number it, and
// name no title to an instruction.
bool NomeiaNossoNumero(const TZuvoTitulo& t);

// FEBRABAN's fine code (segment R): "0" no fine, "1" a fixed amount, "2" a percentage.
std::u16string CodigoMultaFebraban(const TZuvoTitulo& t);

// Days after the due date the title goes to a negative listing, counted as its kind of days says;
// 0 when it goes to none (no negative listing date or days, or a date not after the due date).
int DiasNegativacaoRemessa(const TZuvoTitulo& t);

// The discount kinds whose value is a percentage of the title's value, not an amount.
bool DescontoPercentual(TZuvoTipoDesconto tipo);

}  // namespace tavro
