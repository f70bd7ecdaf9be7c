#include "core/tabelas.h"

#include "util/numbers.h"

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

TZuvoTipoOcorrencia TabelasOcorrencia::Tipo(bool c240, int codigo) const {
  const CodigoTipo* achado = PorCodigo(c240 ? retorno240 : retorno400, codigo);
  if (!achado) achado = PorCodigo(retornoComum, codigo);
  return achado ? achado->tipo : TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
}

std::u16string TabelasOcorrencia::Codigo(bool c240, TZuvoTipoOcorrencia tipo) const {
  const CodigoTipo* achado = PorTipo(c240 ? retorno240 : retorno400, tipo);
  if (!achado) achado = PorTipo(retornoComum, tipo);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string TabelasOcorrencia::Descricao(bool c240, int codigo) const {
  const char16_t* texto = Texto(c240 ? descricao240 : descricao400, codigo);
  if (!texto) texto = Texto(descricaoComum, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

}  // namespace tavro
