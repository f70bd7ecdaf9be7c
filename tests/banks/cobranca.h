#pragma once
// What a bank registers of a title: its interest, discounts, abatement, fine, protest, negative
// listing, write-off, guarantor, message lines and document number, each in its kind. What the
// title asks (Esperada), what a remittance record registers (read by the layout's table, see
// leitura.h) and what the printed boleto states (DoBoleto) are each one Cobranca, and the
// contract holds them equal (Diferencas).

#include <array>
#include <string>
#include <vector>

#include "util/types.h"

namespace tavro {
class TZuvoTitulo;
class TStringList;
}  // namespace tavro

namespace tavro::teste {

enum class TipoJuros { Nenhum, ValorDia, TaxaMensal, TaxaDiaria, ValorMensal };
enum class TipoDesconto {
  Nenhum,
  ValorAteData,
  PercentualAteData,
  ValorDiaCorrido,
  ValorDiaUtil,
  PercentualDiaCorrido,
  PercentualDiaUtil,
  // A title may carry it, but it grants nothing: the command that cancels a discount.
  Cancelamento,
};
enum class TipoMulta { Nenhuma, Valor, Percentual };
// How the days of a protest or a negative listing are counted.
enum class TipoDias { Nenhum, Corridos, Uteis };

// Rates are percentages (2,00 % is Currency 2,00); dates are days (0: none).
struct Juros {
  TipoJuros tipo = TipoJuros::Nenhum;
  Currency valor;
  TDateTime data = 0;  // the first day charged
};
struct Desconto {
  TipoDesconto tipo = TipoDesconto::Nenhum;
  Currency valor;
  TDateTime data = 0;  // the last day granted
};
struct Multa {
  TipoMulta tipo = TipoMulta::Nenhuma;
  Currency valor;
  TDateTime data = 0;  // the first day charged
};
struct Prazo {
  TipoDias tipo = TipoDias::Nenhum;
  int dias = 0;  // after the due date
};
// A free text as a record's field holds it: cut to `largura` characters (0: not cut).
struct Texto {
  std::u16string texto;
  int largura = 0;
};

// The title's value and due date: the base of every conversion (a rate into the amount it comes
// to, a fine or interest without a date into the day after the due date).
struct BaseDoTitulo {
  Currency valor;
  TDateTime vencimento = 0;
};

struct Cobranca {
  Juros juros;
  std::array<Desconto, 3> descontos;
  Currency abatimento;
  Multa multa;
  Prazo protesto, negativacao;
  int baixa = 0;  // days after the due date the title is written off; 0: never
  Texto avalistaNome;
  std::u16string avalistaDocumento;
  std::vector<Texto> mensagens;
  Texto numeroDocumento;
};

// What the title asks, read from its fields as the system defines them: the interest's kind is
// `CodigoMoraJuros` (cjIsento beside an amount charges the amount a day, as the print and the
// records always read it); a discount's kind is its `TipoDesconto`, an amount without one a fixed
// amount up to its date, and a discount without a date runs to the due date; the fine's kind is
// `MultaValorFixo`; protest and negative listing count their days as `TipoDiasProtesto` and
// `TipoDiasNegativacao` say; the write-off is `DataBaixa` in days after the due date.
Cobranca Esperada(const TZuvoTitulo& titulo);
BaseDoTitulo BaseDe(const TZuvoTitulo& titulo);

// What the standard instruction lines of a printed boleto state (the texts of
// TZuvoBoleto::AdicionarMensagensPadroes): interest, discounts, abatement, fine, protest and
// negative listing. A line it does not know is an error.
struct Impresso {
  Cobranca cobranca;
  std::vector<std::string> erros;
};
Impresso DoBoleto(const TStringList& linhas, const BaseDoTitulo& base);

// The parts of a Cobranca one source states: a record all of them, the printed boleto the charges.
enum Aspecto : unsigned {
  aJuros = 1,
  aDescontos = 2,
  aAbatimento = 4,
  aMulta = 8,
  aProtesto = 16,
  aNegativacao = 32,
  aBaixa = 64,
  aAvalista = 128,
  aMensagens = 256,
  aNumeroDocumento = 512,
};
inline constexpr unsigned aRegistro = 1023;
inline constexpr unsigned aBoleto = aJuros | aDescontos | aAbatimento | aMulta | aProtesto | aNegativacao;

struct Comparacao {
  unsigned aspectos = aRegistro;
  // How many message lines the source has room for: it carries the title's first ones.
  int mensagensQueCabem = 0;
  // The source is the printed boleto: it shows amounts to the cent (an amount a rate comes to is
  // stated rounded) and prints the discounts it has one after the other.
  bool boleto = false;
};

// What `lida` states differently from what `titulo` asks, in words; empty when they agree. A
// figure in the title's own kind must be the title's exactly; one in another kind, worked out for
// the bank, must charge the same cents as the title's (a rate or an amount a month read as the
// amount a day it comes to, over 30 days; a percentage as the amount of the title's value it comes
// to; both rounded to the cent, halves away from zero). Interest and fine dates on or before the
// due date are the day after it (they run only once the title is overdue). Texts compare
// upper-cased without accents, a record's cut to its field.
std::vector<std::string> Diferencas(const Cobranca& titulo, const Cobranca& lida, const BaseDoTitulo& base,
                                    const Comparacao& como);

// The Cobranca in words, for failure messages.
std::string Descreve(const Cobranca& c, unsigned aspectos = aRegistro);

}  // namespace tavro::teste
