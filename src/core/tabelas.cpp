#include "core/tabelas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "util/numbers.h"

namespace tavro {

namespace {

// Short tables are scanned: nothing is faster for a few rows. A long one (a bank's motive table has
// hundreds of rows and is asked for every detail of a return file) is looked up in an index of its
// keys, made the first time the table is asked and kept for the thread. The index is found by the
// table's address and size; the first, middle and last rows are compared too, so a table that
// reuses the address of another (a local array in a test) gets an index of its own. The index
// keeps the first row of each key, as the scan does.
constexpr size_t kLinhasParaIndice = 32;

struct Indice {
  const void* dados;
  size_t linhas;
  uint64_t marca;
  std::vector<std::pair<uint64_t, uint32_t>> chaves;  // key, row; sorted by key, one per key
};

template <class Linha, class Chave>
uint64_t Marca(std::span<const Linha> tabela, Chave chave) {
  const size_t meio = tabela.size() / 2;
  return chave(tabela.front()) * 0x9E3779B97F4A7C15ull ^ chave(tabela[meio]) * 0xC2B2AE3D27D4EB4Full ^
         chave(tabela.back());
}

// The row of the key `procurada`; -1 when there is none.
template <class Linha, class Chave>
int64_t Busca(std::span<const Linha> tabela, uint64_t procurada, Chave chave) {
  if (tabela.size() < kLinhasParaIndice) {
    for (size_t i = 0; i < tabela.size(); ++i)
      if (chave(tabela[i]) == procurada) return static_cast<int64_t>(i);
    return -1;
  }
  // One list per key kind, since a table may be asked by code and by kind.
  thread_local std::vector<Indice> indices;
  const uint64_t marca = Marca(tabela, chave);
  Indice* indice = nullptr;
  for (Indice& i : indices)
    if (i.dados == tabela.data() && i.linhas == tabela.size() && i.marca == marca) {
      indice = &i;
      break;
    }
  if (indice == nullptr) {
    Indice novo{tabela.data(), tabela.size(), marca, {}};
    novo.chaves.reserve(tabela.size());
    for (size_t i = 0; i < tabela.size(); ++i) novo.chaves.emplace_back(chave(tabela[i]), static_cast<uint32_t>(i));
    std::stable_sort(novo.chaves.begin(), novo.chaves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    novo.chaves.erase(std::unique(novo.chaves.begin(), novo.chaves.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      novo.chaves.end());
    indices.push_back(std::move(novo));
    indice = &indices.back();
  }
  const auto achado = std::lower_bound(indice->chaves.begin(), indice->chaves.end(), procurada,
                                       [](const auto& par, uint64_t k) { return par.first < k; });
  if (achado == indice->chaves.end() || achado->first != procurada) return -1;
  return achado->second;
}

uint64_t ChaveCodigo(int codigo) { return static_cast<uint32_t>(codigo); }

uint64_t ChaveTipoCodigo(TZuvoTipoOcorrencia tipo, int codigo) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(tipo)) << 32) | static_cast<uint32_t>(codigo);
}

}  // namespace

const CodigoTipo* PorCodigo(std::span<const CodigoTipo> tabela, int codigo) {
  const int64_t i = Busca(tabela, ChaveCodigo(codigo), [](const CodigoTipo& c) { return ChaveCodigo(c.codigo); });
  return i < 0 ? nullptr : &tabela[static_cast<size_t>(i)];
}

const CodigoTipo* PorTipo(std::span<const CodigoTipo> tabela, TZuvoTipoOcorrencia tipo) {
  // The kind is the high half of the key, so that an index by kind is never taken for one by code.
  const auto chave = [](TZuvoTipoOcorrencia t) { return ChaveTipoCodigo(t, 0) | (uint64_t{1} << 63); };
  const int64_t i = Busca(tabela, chave(tipo), [&](const CodigoTipo& c) { return chave(c.tipo); });
  return i < 0 ? nullptr : &tabela[static_cast<size_t>(i)];
}

const char16_t* Texto(std::span<const CodigoTexto> tabela, int codigo) {
  const int64_t i = Busca(tabela, ChaveCodigo(codigo), [](const CodigoTexto& c) { return ChaveCodigo(c.codigo); });
  return i < 0 ? nullptr : tabela[static_cast<size_t>(i)].texto;
}

const char16_t* Texto(std::span<const MotivoTipo> tabela, TZuvoTipoOcorrencia tipo, int codigo) {
  const int64_t i = Busca(tabela, ChaveTipoCodigo(tipo, codigo),
                          [](const MotivoTipo& m) { return ChaveTipoCodigo(m.tipo, m.codigo); });
  return i < 0 ? nullptr : tabela[static_cast<size_t>(i)].texto;
}

const char16_t* Texto(std::span<const MotivoSigla> tabela, TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  for (const MotivoSigla& m : tabela)
    if (m.tipo == tipo && codigo == m.codigo) return m.texto;
  return nullptr;
}
TZuvoTipoOcorrencia TabelasOcorrencia::TipoNasLinhas(bool c240, int codigo) const {
  const CodigoTipo* achado = PorCodigo(c240 ? retorno240 : retorno400, codigo);
  if (!achado) achado = PorCodigo(retornoComum, codigo);
  return achado ? achado->tipo : TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
}

int TabelasOcorrencia::Numero(bool c240, TZuvoTipoOcorrencia tipo) const {
  const CodigoTipo* achado = PorTipo(c240 ? retorno240 : retorno400, tipo);
  if (!achado) achado = PorTipo(retornoComum, tipo);
  return achado ? achado->codigo : 2;
}

std::u16string TabelasOcorrencia::Codigo(bool c240, TZuvoTipoOcorrencia tipo) const {
  return IntToStrZero(Numero(c240, tipo), 2);
}

std::u16string TabelasOcorrencia::Descricao(bool c240, int codigo) const {
  const char16_t* texto = Texto(c240 ? descricao240 : descricao400, codigo);
  if (!texto) texto = Texto(descricaoComum, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

}  // namespace tavro
