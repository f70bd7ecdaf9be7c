#pragma once
// Rules every remittance writer shares for the values a host gives a title: each reaches the
// record in the bank's form, or the remittance is refused naming it. A value a record has no
// field for would otherwise vanish while the remittance answers OK, and the bank would register
// the title without the interest, discount or fine the payer was told about.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "util/types.h"

namespace tavro {

class TRegistro;
class TZuvoBancoClass;
class TZuvoTitulo;

// A charge (interest, discount, fine) a record refuses: in a kind the record does not take, with
// more decimals than its field holds, with no figure of its field that charges the host's cents,
// or one that comes to less than a cent. The title data and the print ask the record the same
// (ChecarEncargosNoRegistro), so that a title gets one answer, in the same words, from the three.
class EEncargoRecusado : public Exception {
 public:
  using Exception::Exception;
};

// A charge in ten-thousandths of a real, as a fraction (num / den, den > 0).
struct Carga {
  __int128 num = 0, den = 1;
};

// A charge in cents as a bank charges it: rounded to the cent, halves away from zero, as the
// boleto prints amounts. The host's charge is this of the figure it gave; the printed boleto states
// these cents.
int64_t CentavosDaCarga(Carga carga);

// The digits of a record's field, each of which charges `porDigito` (ten-thousandths of a real for
// one unit of the field's last decimal, as the bank's manual computes the charge from the field),
// whose charge in cents equals `centavos`: the figure the library works out for the bank when the
// field takes another unit than the host gave. The one nearest the exact figure; none where no
// figure of the field gives those cents.
std::optional<int64_t> DigitosDaCarga(int64_t centavos, Carga porDigito);

// The charges a title asks, in cents (0 without one): its fine, its interest for one day of
// delay, and discount `n` (1 to 3; a discount by the day, for one day). What the boleto states.
int64_t CentavosDaMulta(const TZuvoTitulo& ZuvoTitulo);
int64_t CentavosDosJurosPorDia(const TZuvoTitulo& ZuvoTitulo);
int64_t CentavosDoDesconto(const TZuvoTitulo& ZuvoTitulo, int n);

// A charge of the title that comes to less than a cent (a fine of 0,0002 %, interest of R$ 0,004 a
// day) is refused naming its argument: no bank charges it, and the boleto would state R$ 0,00.
void ChecarCentavosDosEncargos(const TZuvoTitulo& ZuvoTitulo);

// The title's charges as the records of the family `boleto` writes take them: the layout's record
// is made for the title, and a charge it refuses (EEncargoRecusado) is refused here with its words;
// any other refusal of the record is the remittance's to tell. For a title of the host's with a
// charge the boleto states (interest, discounts, abatement, fine, protest, negative listing);
// nothing otherwise.
void ChecarEncargosNoRegistro(const TZuvoTitulo& ZuvoTitulo);

// The record of the family the component writes, made for the title and thrown away (the batch's
// counts stay as they were): what it refuses is thrown. Nothing for a title without a component or
// read from a return.
void EnsaiaRegistro(const TZuvoTitulo& ZuvoTitulo);

// A value the host gave that the record of bank `banco` has no field for. `valor` names it as the
// message says it ("o abatimento", "a data do desconto").
[[noreturn]] void RecusaSemCampo(std::u16string_view banco, std::u16string_view valor);
// The same for a charge the boleto would state (a fine, an abatement, a protest ...): refused as a
// charge (EEncargoRecusado), so that BOL_NovoTitulo, the title data and the print refuse the title
// in the remittance's words.
[[noreturn]] void RecusaEncargoSemCampo(std::u16string_view banco, std::u16string_view valor);

// For records with room for fewer discounts than the title's three: a second or third discount
// beyond the `descontos` the record carries is refused naming it, as a charge (EEncargoRecusado).
void ExigeDescontosQueCabem(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, int descontos);

// For records without a field for the date interest or the fine starts: the bank charges them
// from the day after the due date. A title with that date, an earlier one, or none, is written; a
// later date is refused naming it, as a charge (EEncargoRecusado): the bank would charge from
// another day than the host's, and the boleto would say that other day.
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

// --- A value in its kind ----------------------------------------------------------------------

// A value of the title that the record cannot take in the kind the title gives it, refused naming
// both and what the record takes instead: "Juros (taxa ao mês): o registro do BRADESCO só recebe
// valor por dia". `motivo`, when given, ends the message after a comma: why no exact conversion
// into a kind the record takes exists ("e 2,55 % ao mês de R$ 1.500,00 são R$ 1,275 por dia").
[[noreturn]] void RecusaTipo(std::u16string_view valor, std::u16string_view tipo, std::u16string_view banco,
                             std::u16string_view recebe, std::u16string_view motivo = {});

// The kinds a title's interest is charged in (CodigoMoraJuros; cjIsento beside an amount charges
// the amount a day, as the boleto says).
enum class UnidadeJuros { ValorDia, TaxaMensal, TaxaDiaria, ValorMensal };
UnidadeJuros UnidadeJurosDoTitulo(const TZuvoTitulo& ZuvoTitulo);
std::u16string NomeDaUnidade(UnidadeJuros unidade);  // "valor por dia", "taxa ao mês" ...

// The title's interest as a record's field takes it: in the title's own kind when it is one of
// `aceitas`, otherwise in the first of them it converts into exactly (an amount or a rate a month
// is 30 times the one a day; a rate is the amount it comes to of the title's value), as the
// digits of a field with `casas` decimals. A kind the field cannot take, or a figure it cannot
// carry exactly, is refused naming the interest and its kind, never rounded. Without interest:
// the title's kind (or the first accepted) and 0.
struct JurosRegistro {
  UnidadeJuros unidade = UnidadeJuros::ValorDia;
  int64_t digitos = 0;
};
JurosRegistro JurosRemessa(const TZuvoTitulo& ZuvoTitulo, std::initializer_list<UnidadeJuros> aceitas, int casas,
                           std::u16string_view banco);

// What the record made for a title carries of its interest, as JurosRemessa worked it out: the
// unit, the digits and its field's decimals.
struct JurosDoRegistro {
  UnidadeJuros unidade = UnidadeJuros::ValorDia;
  int64_t digitos = 0;
  int casas = 2;
};
// The interest the record of the family the component writes carries for a title, caught from
// JurosRemessa while that record is made and thrown away: the boleto states this charge, in the
// record's unit and cents. None where the title has no interest, the layout works out no figure
// through JurosRemessa (it writes the title's own), or the record refuses the title (the
// remittance tells why).
std::optional<JurosDoRegistro> JurosNoRegistro(const TZuvoTitulo& ZuvoTitulo);

// The kind of discount `n` (1 to 3): the kind the host set, or a fixed amount up to its date when
// it gave only the amount; tdNaoConcederDesconto without an amount.
TZuvoTipoDesconto TipoDescontoDoTitulo(const TZuvoTitulo& ZuvoTitulo, int n);
std::u16string NomeDoTipo(TZuvoTipoDesconto tipo);  // "valor fixo até a data" ...

// Discount `n` (1 to 3) as a record takes it: in the title's kind when it is one of `aceitos`,
// otherwise in the one it converts into exactly (a percentage into the amount it comes to of the
// title's value, and back, reckoned the same way: up to a date, a calendar day or a business day
// early), as the digits of a field with `casas` decimals; otherwise refused naming the discount and
// its kind. The date is the discount's own, or the due date for one given without (it runs to the
// due date). Without the discount: tdNaoConcederDesconto, 0 and no date.
struct DescontoRegistro {
  TZuvoTipoDesconto tipo = TZuvoTipoDesconto::tdNaoConcederDesconto;
  int64_t digitos = 0;
  TDateTime data = 0;
};
DescontoRegistro DescontoRemessa(const TZuvoTitulo& ZuvoTitulo, int n, std::initializer_list<TZuvoTipoDesconto> aceitos,
                                 int casas, std::u16string_view banco);

// A protest (or negative listing, `valor` says which) the record takes only in some kinds of days
// or for some terms: `dias` of `tipo` is refused naming it unless `aceito`; `recebe` says what the
// bank takes ("protesto de 6 a 29, 35 ou 40 dias corridos, ou no 3º, 4º ou 5º dia útil").
void ExigePrazoAceito(std::u16string_view valor, TZuvoTipoDiasIntrucao tipo, int dias, bool aceito,
                      std::u16string_view banco, std::u16string_view recebe);

// FEBRABAN's three discounts (C021): "Ao se optar por valor, os três descontos devem ser expresso
// em valores. Idem ao se optar por percentual". The first in its kind, any of the six of C021; the
// second and third in its unit (in the second's, when the title has no first), converted where
// that is exact (DescontoRemessa), else refused naming them. The record's code of each is its
// kind's number.
std::array<DescontoRegistro, 3> DescontosFebraban(const TZuvoTitulo& ZuvoTitulo, int casas, std::u16string_view banco);

// For records whose one instruction field asks a protest or a write-off with its days (`campo`
// says where): a title with both is refused naming the write-off, which the field would lose.
void ExigeProtestoOuBaixa(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, std::u16string_view campo);

// The default CNAB 400 message record of `Banco`, numbered `nRegistro` + 1, carrying four message
// lines from line `Primeira` on (counting from 0); empty when the title has none from there. A
// layout whose detail has no field for the first line starts from 0, so the first line is never
// the one left out.
std::u16string MensagensCNAB400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo, int nRegistro, int Primeira);

// The three discounts of a record whose manual gives them one unit ("os três descontos devem ser
// expressos em valores, da mesma forma se optar por percentual"): the first as `DescontoRemessa`
// takes it among `aceitos`, the second and third in the first one's unit (a fixed amount up to
// their dates when there is no first), converted exactly or refused naming them.
std::array<DescontoRegistro, 3> DescontosNaUnidadeDoPrimeiro(const TZuvoTitulo& ZuvoTitulo,
                                                             std::initializer_list<TZuvoTipoDesconto> aceitos,
                                                             int casas, std::u16string_view banco);

// For records whose protest days are calendar days: a protest the host counts in business days is
// refused naming it, rather than sent as that many calendar days, which would protest earlier.
void ExigeProtestoEmDiasCorridos(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco);

// FEBRABAN's C021 code of a discount as a record takes it ("0" none, "1" a fixed amount up to a
// date ... "6"), and the date its C022 field carries: the discount's own for the kinds up to a
// date, none for the kinds by the day.
std::u16string CodigoDescontoFebraban(const DescontoRegistro& desconto);
TDateTime DataDescontoFebraban(const DescontoRegistro& desconto);

// FEBRABAN's C018 code of the title's interest as JurosRemessa gives it: "1" an amount a day, "2"
// a monthly rate, "3" none. A code the host set itself goes as it is.
std::u16string CodigoJurosFebraban(const TZuvoTitulo& ZuvoTitulo, const JurosRegistro& juros);

// Segment R's second and third discounts (columns 18 to 65, FEBRABAN's C021 to C023), each with
// its code, date and amount in cents; `codigo` where the layout's codes are not FEBRABAN's.
using CodigoDeDesconto = std::u16string (*)(const DescontoRegistro&);
void DescontosSegmentoR(TRegistro& r, const DescontoRegistro& desconto2, const DescontoRegistro& desconto3,
                        CodigoDeDesconto codigo = CodigoDescontoFebraban);
// The same with a date only for the discounts up to a date (DataDescontoFebraban).
void DescontosSegmentoR(TRegistro& r, const std::array<DescontoRegistro, 3>& descontos);

}  // namespace tavro
