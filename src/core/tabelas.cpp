#include "core/tabelas.h"

namespace tavro {

const CodigoTipo* PorCodigo(std::span<const CodigoTipo> tabela, int codigo) {
  for (const CodigoTipo& c : tabela)
    if (c.codigo == codigo) return &c;
  return nullptr;
}

const CodigoTipo* PorTipo(std::span<const CodigoTipo> tabela, TZuvoTipoOcorrencia tipo) {
  for (const CodigoTipo& c : tabela)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

const char16_t* Texto(std::span<const CodigoTexto> tabela, int codigo) {
  for (const CodigoTexto& c : tabela)
    if (c.codigo == codigo) return c.texto;
  return nullptr;
}

const char16_t* Texto(std::span<const MotivoTipo> tabela, TZuvoTipoOcorrencia tipo, int codigo) {
  for (const MotivoTipo& m : tabela)
    if (m.tipo == tipo && m.codigo == codigo) return m.texto;
  return nullptr;
}

const char16_t* Texto(std::span<const MotivoSigla> tabela, TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  for (const MotivoSigla& m : tabela)
    if (m.tipo == tipo && codigo == m.codigo) return m.texto;
  return nullptr;
}

}  // namespace tavro
