/*
 * Turns texts into enum values and back through small constant tables of text and value pairs. Two
 * templates do the searching, one from text to value and one from value to text, and the public
 * functions hand them the table of their type. Where a type has both directions they read the same
 * rows, so a changed pair changes both. No state is kept between calls.
 */
#include "core/boletoconversao.h"

#include <utility>

#include "util/text.h"

namespace tavro {

namespace {

// E is deduced from the table passed in, so a table and a value of different enums do not compile
// together.
template <class E>
using Tabela = std::initializer_list<std::pair<std::u16string_view, E>>;

// Texts are compared whole and untrimmed, so a blank around a known text makes it unknown.
template <class E>
E TextoParaValor(Tabela<E> tabela, std::u16string_view texto, bool& encontrado) {
  const std::u16string procurado = UpperCase(texto);
  for (const auto& [nome, valor] : tabela)
    if (UpperCase(nome) == procurado) {
      encontrado = true;
      return valor;
    }
  encontrado = false;
  // The first row doubles as the answer for an unknown text, so a table must hold at least one
  // row.
  return tabela.begin()->second;
}

// If two rows shared a value, the upper one would be the text written.
template <class E>
std::u16string ValorParaTexto(Tabela<E> tabela, E valor) {
  for (const auto& [nome, v] : tabela)
    if (v == valor) return std::u16string(nome);
  return {};
}

using enum TOperacao;
using enum TZuvoCodigoJuros;
using enum TZuvoCodigoNegativacao;
using enum TTipo_Pagamento;
using enum TZuvoAceiteTitulo;
using enum TMetodoHTTP;

// The top row matters: u"XYZ" gives tpInclui with Encontrado false, so a caller that skips the
// flag would take an unknown operation for an inclusion.
constexpr auto kOperacoes = {
    std::pair{std::u16string_view(u"INCLUI_BOLETO"), tpInclui},
    std::pair{std::u16string_view(u"ALTERA_BOLETO"), tpAltera},
    std::pair{std::u16string_view(u"BAIXA_BOLETO"), tpBaixa},
    std::pair{std::u16string_view(u"CONSULTA_BOLETO"), tpConsulta},
    std::pair{std::u16string_view(u"GERA_TICKET"), tpTicket},
};

constexpr auto kJuros = {
    std::pair{std::u16string_view(u"VALOR_POR_DIA"), cjValorDia},
    std::pair{std::u16string_view(u"TAXA_MENSAL"), cjTaxaMensal},
    std::pair{std::u16string_view(u"ISENTO"), cjIsento},
    std::pair{std::u16string_view(u"VALOR_MENSAL"), cjValorMensal},
    std::pair{std::u16string_view(u"TAXA_DIARIA"), cjTaxaDiaria},
};

// An unknown instruction falls back to cnNenhum, the top row.
constexpr auto kNegativacao = {
    std::pair{std::u16string_view(u"NENHUM"), cnNenhum},
    std::pair{std::u16string_view(u"PROTESTAR"), cnProtestarCorrido},
    std::pair{std::u16string_view(u"PROTESTAR_UTEIS"), cnProtestarUteis},
    std::pair{std::u16string_view(u"DEVOLVER"), cnNaoProtestar},
    std::pair{std::u16string_view(u"NEGATIVAR"), cnNegativar},
    std::pair{std::u16string_view(u"NAO_NEGATIVAR"), cnNaoNegativar},
};

constexpr auto kPagamento = {
    std::pair{std::u16string_view(u"ACEITA_QUALQUER_VALOR"), tpAceita_Qualquer_Valor},
    std::pair{std::u16string_view(u"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO"), tpAceita_Valores_entre_Minimo_Maximo},
    std::pair{std::u16string_view(u"NAO_ACEITA_VALOR_DIVERGENTE"), tpNao_Aceita_Valor_Divergente},
    std::pair{std::u16string_view(u"SOMENTE_VALOR_MINIMO"), tpSomente_Valor_Minimo},
};

// u"s" gives atSim with Encontrado true; u"SIM" and the empty text give atSim too, but with
// Encontrado false.
constexpr auto kAceite = {
    std::pair{std::u16string_view(u"S"), atSim},
    std::pair{std::u16string_view(u"N"), atNao},
};

// Read only from value to text, so the order of these rows has no effect.
constexpr auto kMetodos = {
    std::pair{std::u16string_view(u"POST"), htPOST},     std::pair{std::u16string_view(u"GET"), htGET},
    std::pair{std::u16string_view(u"PATCH"), htPATCH},   std::pair{std::u16string_view(u"PUT"), htPUT},
    std::pair{std::u16string_view(u"DELETE"), htDELETE},
};

}  // namespace

TOperacao StrToTipoOperacao(std::u16string_view Texto, bool& Encontrado) {
  return TextoParaValor(kOperacoes, Texto, Encontrado);
}
std::u16string TipoOperacaoToStr(TOperacao Valor) { return ValorParaTexto(kOperacoes, Valor); }

TZuvoCodigoJuros StrToTipoJuros(std::u16string_view Texto, bool& Encontrado) {
  return TextoParaValor(kJuros, Texto, Encontrado);
}
std::u16string TipoJurosToStr(TZuvoCodigoJuros Valor) { return ValorParaTexto(kJuros, Valor); }

TZuvoCodigoNegativacao StrToTipoNegativacao(std::u16string_view Texto, bool& Encontrado) {
  return TextoParaValor(kNegativacao, Texto, Encontrado);
}

TTipo_Pagamento StrToTipoPagamento(std::u16string_view Texto, bool& Encontrado) {
  return TextoParaValor(kPagamento, Texto, Encontrado);
}
std::u16string TipoPagamentoToStr(TTipo_Pagamento Valor) { return ValorParaTexto(kPagamento, Valor); }

TZuvoAceiteTitulo StrToAceite(std::u16string_view Texto, bool& Encontrado) {
  return TextoParaValor(kAceite, Texto, Encontrado);
}
std::u16string AceiteToStr(TZuvoAceiteTitulo Valor) { return ValorParaTexto(kAceite, Valor); }

std::u16string MetodoHTTPToStr(TMetodoHTTP Valor) { return ValorParaTexto(kMetodos, Valor); }

}  // namespace tavro
