/*
 * Collects the tables typed from the manuals in two lists held in memory, and finds an entry by
 * bank and layout family. The lists fill while the program's static objects are initialized, as
 * each group's file registers its own, so lookups belong in code that runs after that. Two helpers
 * serve the comparison itself: one tells refusals from other kinds, the other reduces texts to a
 * common form.
 */
#include "banks/ocorrencias.h"

#include <algorithm>
#include <iterator>

#include "util/text.h"

namespace tavro::teste {

namespace {
// Being local to the function, the list is built on first use, so registrations from other files'
// initializers find it ready whatever order they run in.
std::vector<Ocorrencias>& Registradas() {
  static std::vector<Ocorrencias> r;
  return r;
}
}  // namespace

// The constant result lets a namespace-scope variable trigger the call. Duplicates are not
// checked.
bool RegistraOcorrencias(std::initializer_list<Ocorrencias> tabelas) {
  for (const Ocorrencias& t : tabelas) Registradas().push_back(t);
  return true;
}

const std::vector<Ocorrencias>& TodasAsOcorrencias() { return Registradas(); }

// The first match wins. The pointer refers into the list, so a later registration may invalidate
// it.
const Ocorrencias* OcorrenciasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  for (const Ocorrencias& t : Registradas())
    if (t.familia == familia && std::find(t.bancos.begin(), t.bancos.end(), banco) != t.bancos.end()) return &t;
  return nullptr;
}

namespace {
std::vector<SemTabela>& SemTabelas() {
  static std::vector<SemTabela> r;
  return r;
}
}  // namespace

bool RegistraSemTabela(std::initializer_list<SemTabela> leiautes) {
  for (const SemTabela& l : leiautes) SemTabelas().push_back(l);
  return true;
}

const SemTabela* SemTabelaDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  for (const SemTabela& l : SemTabelas())
    if (l.banco == banco && l.familia == familia) return &l;
  return nullptr;
}

bool Rejeicao(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  // A refusal kind missing here counts as no refusal.
  static constexpr TZuvoTipoOcorrencia kRejeicoes[] = {
      toRetornoRegistroRecusado,
      toRetornoComandoRecusado,
      toRetornoRemessaRejeitada,
      toRetornoEntradaRejeitaCEPIrregular,
      toRetornoEntradaRejeitadaCarne,
      toRetornoEntradaTituloBancoSacadoRejeitada,
      toRetornoInstrucaoRejeitada,
      toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
      toRetornoAlteracaoDadosRejeitados,
      toRetornoAlteracaoOutrosDadosRejeitada,
      toRetornoBaixaRejeitada,
      toRetornoManutencaoSacadoRejeitada,
      toRetornoManutencaoBancoSacadoRejeitada,
      toRetornoEmailSMSRejeitado,
      toRetornoEntradaNegativacaoRejeitada,
      toRetornoExclusaoNegativacaoRejeitada,
      toRetornoInstrucaoNegativacaoExpressaRejeitada,
      toRetornoTituloDDARecusadoCIP,
  };
  return std::find(std::begin(kRejeicoes), std::end(kRejeicoes), tipo) != std::end(kRejeicoes);
}

// "06 – Liquidação" gives "LIQUIDACAO". Any leading number followed by a separator is dropped,
// even one that belongs to the words.
std::u16string PalavrasComparadas(std::u16string_view texto) {
  const auto separador = [](char16_t c) { return c == u' ' || c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u':'; };
  size_t i = 0;
  while (i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9') ++i;
  // Only a code followed by its separator is a code: "2ª via" keeps its digit.
  if (i > 0 && i < texto.size() && separador(texto[i])) {
    while (i < texto.size() && separador(texto[i])) ++i;
  } else {
    // Also reached by a text of digits alone, which is kept whole.
    i = 0;
  }
  std::u16string out;
  for (char16_t c : UpperCase(TiraAcentos(texto.substr(i)))) {
    const bool branco = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u2013' || c == u'\u2014' ||
                        c == u'-';
    if (branco) {
      // Skips leading blanks and merges runs, so "Desconto - Vendor" equals "Desconto-Vendor".
      if (!out.empty() && out.back() != u' ') out.push_back(u' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

}  // namespace tavro::teste
