#include "core/caracteres_registro.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

#include "util/compor.h"
#include "util/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro {

namespace {

using namespace std::string_view_literals;

// Whether every unit is up to U+00FF, as every text of a title of the exports and nearly every
// other is: a record carries those (a control character as a blank, as the title data and the
// boleto show it). Several units at a time, the last ones read with those before them.
bool AteLatin1(std::u16string_view texto) {
  const size_t n = texto.size();
  const char16_t* u = texto.data();
#if defined(__SSE2__)
  if (n >= 8) {
    const auto oito = [u](size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i)); };
    __m128i todos = oito(n - 8);
    for (size_t i = 0; i + 8 < n; i += 8) todos = _mm_or_si128(todos, oito(i));
    const __m128i altos = _mm_and_si128(todos, _mm_set1_epi16(static_cast<short>(0xFF00)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(altos, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  char16_t todos = 0;
  for (size_t i = 0; i < n; ++i) todos |= u[i];
  return todos <= 0xFF;
}

bool NoCodigoDePagina(char16_t c) {
  unsigned char b;
  return c <= 0xFF || UnidadeParaAnsi(c, b);
}

bool MetadeDePar(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The refusal of the character at `i` of `texto` (as composed), apart: nearly no title comes here.
[[noreturn]] [[gnu::noinline]] void Recusa(std::u16string_view campo, std::u16string_view texto, size_t i) {
  const char16_t c = texto[i];
  const bool par = c >= 0xD800 && c <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
                   texto[i + 1] <= 0xDFFF;
  // The text quoted as a message can carry it: half of a pair alone stands as U+FFFD.
  std::u16string citado(texto);
  for (size_t k = 0; k < citado.size(); ++k) {
    if (!MetadeDePar(citado[k])) continue;
    if (citado[k] <= 0xDBFF && k + 1 < citado.size() && citado[k + 1] >= 0xDC00 && citado[k + 1] <= 0xDFFF) {
      ++k;
      continue;
    }
    citado[k] = 0xFFFD;
  }
  const char32_t codigo = par ? 0x10000 + ((char32_t{c} - 0xD800) << 10) + (texto[i + 1] - 0xDC00) : c;
  char hexa[16];
  std::snprintf(hexa, sizeof hexa, "%04X", static_cast<unsigned>(codigo));
  const std::u16string u = FromUtf8(hexa);
  const std::u16string caractere =
      MetadeDePar(c) && !par ? u"uma metade de par UTF-16 sem a outra (U+" + u + u")"
                             : u"o caractere \"" + std::u16string(texto.substr(i, par ? 2 : 1)) + u"\" (U+" + u + u")";
  throw Exception(Format(u"%s \"%s\" tem %s, que nenhum registro de remessa carrega: os arquivos de remessa são "
                         u"gravados em Windows-1252",
                         {campo, citado, caractere}));
}

// A text a record carries, checked as the record would carry it, composed; whether it holds an
// accent typed apart.
bool ChecarTexto(std::u16string_view texto, std::u16string_view campo) {
  if (AteLatin1(texto)) return false;
  const bool marcas = TemMarca(texto);
  std::u16string composto;
  if (marcas) composto = TextoComposto(texto);
  const std::u16string_view visto = marcas ? std::u16string_view(composto) : texto;
  for (size_t i = 0; i < visto.size(); ++i)
    if (!NoCodigoDePagina(visto[i])) Recusa(campo, visto, i);
  return marcas;
}

// The texts of the block a host gives (what a return tells of the payment is the bank's), named as
// BOL_NovoTitulo's arguments or the facade's members name them, in the order of their fields.
constexpr std::u16string_view kCamposDoBloco[] = {
    u"Nosso número (pNossoNumero)",
    u"Número do documento (pNumeroDocumento)",
    u"Carteira (pCarteira)",
    u"Espécie do documento (pEspecieDoc)",
    u"Nome do sacado (pSacadoNome)",
    u"CNPJ/CPF do sacado (pSacadoCNPJCPF)",
    u"Logradouro do sacado (pSacadoLogradouro)",
    u"Número do sacado (pSacadoNumero)",
    u"Bairro do sacado (pSacadoBairro)",
    u"Cidade do sacado (pSacadoCidade)",
    u"UF do sacado (pSacadoUF)",
    u"CEP do sacado (pSacadoCEP)",
    u"Local de pagamento (pLocalPagamento)",
    u"Instrução 1 (pInstrucao1)",
    u"Instrução 2 (pInstrucao2)",
    u"Seu número (SeuNumero)",
    u"Complemento do sacado (Sacado.Complemento)",
    u"E-mail do sacado (Sacado.Email)",
    u"Telefone do sacado (Sacado.Fone)",
};
static_assert(std::size(kCamposDoBloco) == static_cast<size_t>(TZuvoCampoTexto::CodigoLiquidacao));

// The texts of a block whose entries are not all short ANSI ones: those of other units, held
// composed since they were set.
[[gnu::noinline]] void ChecarBloco(const TZuvoTitulo& titulo) {
  constexpr int n = static_cast<int>(std::size(kCamposDoBloco));
  TTextoCompacto textos[n];
  titulo.Textos((uint32_t{1} << n) - 1, textos);
  for (int i = 0; i < n; ++i)
    if (textos[i].Largo()) ChecarTexto(textos[i].str(), kCamposDoBloco[i]);
}

// The guarantor's texts, named as the facade's members.
bool ChecarAvalista(const TZuvoSacadoAvalista& a) {
  const std::u16string* textos[] = {&a.NomeAvalista(), &a.CNPJCPF(), &a.Logradouro(), &a.Numero(),
                                    &a.Complemento(),  &a.Bairro(),  &a.Cidade(),     &a.UF(),
                                    &a.CEP(),          &a.Email(),   &a.Fone(),       &a.InscricaoNr()};
  static constexpr std::u16string_view kCampos[std::size(textos)] = {
      u"Nome do sacador avalista (Sacado.SacadoAvalista.NomeAvalista)",
      u"CNPJ/CPF do sacador avalista (Sacado.SacadoAvalista.CNPJCPF)",
      u"Logradouro do sacador avalista (Sacado.SacadoAvalista.Logradouro)",
      u"Número do sacador avalista (Sacado.SacadoAvalista.Numero)",
      u"Complemento do sacador avalista (Sacado.SacadoAvalista.Complemento)",
      u"Bairro do sacador avalista (Sacado.SacadoAvalista.Bairro)",
      u"Cidade do sacador avalista (Sacado.SacadoAvalista.Cidade)",
      u"UF do sacador avalista (Sacado.SacadoAvalista.UF)",
      u"CEP do sacador avalista (Sacado.SacadoAvalista.CEP)",
      u"E-mail do sacador avalista (Sacado.SacadoAvalista.Email)",
      u"Telefone do sacador avalista (Sacado.SacadoAvalista.Fone)",
      u"Inscrição do sacador avalista (Sacado.SacadoAvalista.InscricaoNr)"};
  bool marcas = false;
  for (size_t i = 0; i < std::size(textos); ++i) marcas |= ChecarTexto(*textos[i], kCampos[i]);
  return marcas;
}

// The lines of a list of the title's, each as `campo` names it with its number.
bool ChecarLinhas(const TStringList& linhas, const char16_t* campo) {
  bool marcas = false;
  int linha = 0;
  for (const std::u16string& texto : linhas) {
    ++linha;
    // The line's name is made only for a line that may be refused.
    if (!AteLatin1(texto)) marcas |= ChecarTexto(texto, Format(campo, {int64_t{linha}}));
  }
  return marcas;
}

// The lines of a list that hold an accent typed apart, composed.
void ComporLinhas(const TStringList& originais, TStringList& (TZuvoTitulo::*lista)(), TZuvoTitulo& titulo) {
  if (std::none_of(originais.begin(), originais.end(), [](const std::u16string& l) { return TemMarca(l); })) return;
  TStringList& linhas = (titulo.*lista)();
  for (int i = 0; i < linhas.Count(); ++i)
    if (TemMarca(linhas[i])) linhas[i] = TextoComposto(linhas[i]);
}

// Each of the fields of the guarantor that a text composes changes, composed.
void ComporAvalista(TZuvoSacadoAvalista& a) {
  const auto compor = [](const std::u16string& texto, auto definir) {
    if (TemMarca(texto)) definir(TextoComposto(texto));
  };
  compor(a.NomeAvalista(), [&](std::u16string t) { a.SetNomeAvalista(std::move(t)); });
  compor(a.CNPJCPF(), [&](std::u16string t) { a.SetCNPJCPF(std::move(t)); });
  compor(a.Logradouro(), [&](std::u16string t) { a.SetLogradouro(std::move(t)); });
  compor(a.Numero(), [&](std::u16string t) { a.SetNumero(std::move(t)); });
  compor(a.Complemento(), [&](std::u16string t) { a.SetComplemento(std::move(t)); });
  compor(a.Bairro(), [&](std::u16string t) { a.SetBairro(std::move(t)); });
  compor(a.Cidade(), [&](std::u16string t) { a.SetCidade(std::move(t)); });
  compor(a.UF(), [&](std::u16string t) { a.SetUF(std::move(t)); });
  compor(a.CEP(), [&](std::u16string t) { a.SetCEP(std::move(t)); });
  compor(a.Email(), [&](std::u16string t) { a.SetEmail(std::move(t)); });
  compor(a.Fone(), [&](std::u16string t) { a.SetFone(std::move(t)); });
  compor(a.InscricaoNr(), [&](std::u16string t) { a.SetInscricaoNr(std::move(t)); });
}

}  // namespace

void ChecarCaracteresDoRegistro(const TZuvoTitulo& titulo) {
  // A block of short ANSI entries, as nearly every title's is, holds only what the code page holds.
  if (titulo.TextosLongos()) ChecarBloco(titulo);
  // The informative lines are printed by no layout, but some banks' message records carry them.
  bool marcas = ChecarLinhas(titulo.Mensagem(), u"Linha %d da mensagem (pMensagem)");
  marcas |= ChecarLinhas(titulo.Informativo(), u"Linha %d do informativo (Informativo)");
  const TZuvoSacado& sacado = titulo.Sacado();
  marcas |= ChecarTexto(sacado.Mensagem(), u"Mensagem do sacado (Sacado.Mensagem)"sv);
  if (const TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista(); !avalista.Vazio())
    marcas |= ChecarAvalista(avalista);
  titulo.SetMarcasForaDoBloco(marcas);
}

void TextosCompostosNoRegistro::Compoe(TZuvoTitulo& titulo) {
  // Copied first, so that the host's texts come back whatever stops the records.
  const TZuvoTitulo& lido = titulo;
  fOriginais.reset(new Originais{titulo, lido.Mensagem(), lido.Informativo(), lido.Sacado().Mensagem(),
                                 lido.Sacado().SacadoAvalista()});
  const Originais& o = *fOriginais;
  ComporLinhas(o.mensagem, &TZuvoTitulo::Mensagem, titulo);
  ComporLinhas(o.informativo, &TZuvoTitulo::Informativo, titulo);
  if (TemMarca(o.mensagemSacado)) titulo.Sacado().SetMensagem(TextoComposto(o.mensagemSacado));
  if (!o.avalista.Vazio()) ComporAvalista(titulo.Sacado().SacadoAvalista());
}

void TextosCompostosNoRegistro::Devolve() noexcept {
  Originais& o = *fOriginais;
  o.titulo.Mensagem() = std::move(o.mensagem);
  o.titulo.Informativo() = std::move(o.informativo);
  o.titulo.Sacado().SetMensagem(std::move(o.mensagemSacado));
  if (!o.avalista.Vazio()) o.titulo.Sacado().SacadoAvalista() = std::move(o.avalista);
}

}  // namespace tavro
