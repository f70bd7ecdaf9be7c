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
inline bool AteLatin1(std::u16string_view texto) {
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

// The guarantor's texts, as the facade reads and sets them and names them.
struct TextoDoAvalista {
  const std::u16string& (TZuvoSacadoAvalista::*ler)() const;
  void (TZuvoSacadoAvalista::*definir)(std::u16string);
  std::u16string_view campo;
};
const TextoDoAvalista kTextosDoAvalista[] = {
    {&TZuvoSacadoAvalista::NomeAvalista, &TZuvoSacadoAvalista::SetNomeAvalista,
     u"Nome do sacador avalista (Sacado.SacadoAvalista.NomeAvalista)"},
    {&TZuvoSacadoAvalista::CNPJCPF, &TZuvoSacadoAvalista::SetCNPJCPF,
     u"CNPJ/CPF do sacador avalista (Sacado.SacadoAvalista.CNPJCPF)"},
    {&TZuvoSacadoAvalista::Logradouro, &TZuvoSacadoAvalista::SetLogradouro,
     u"Logradouro do sacador avalista (Sacado.SacadoAvalista.Logradouro)"},
    {&TZuvoSacadoAvalista::Numero, &TZuvoSacadoAvalista::SetNumero,
     u"Número do sacador avalista (Sacado.SacadoAvalista.Numero)"},
    {&TZuvoSacadoAvalista::Complemento, &TZuvoSacadoAvalista::SetComplemento,
     u"Complemento do sacador avalista (Sacado.SacadoAvalista.Complemento)"},
    {&TZuvoSacadoAvalista::Bairro, &TZuvoSacadoAvalista::SetBairro,
     u"Bairro do sacador avalista (Sacado.SacadoAvalista.Bairro)"},
    {&TZuvoSacadoAvalista::Cidade, &TZuvoSacadoAvalista::SetCidade,
     u"Cidade do sacador avalista (Sacado.SacadoAvalista.Cidade)"},
    {&TZuvoSacadoAvalista::UF, &TZuvoSacadoAvalista::SetUF, u"UF do sacador avalista (Sacado.SacadoAvalista.UF)"},
    {&TZuvoSacadoAvalista::CEP, &TZuvoSacadoAvalista::SetCEP, u"CEP do sacador avalista (Sacado.SacadoAvalista.CEP)"},
    {&TZuvoSacadoAvalista::Email, &TZuvoSacadoAvalista::SetEmail,
     u"E-mail do sacador avalista (Sacado.SacadoAvalista.Email)"},
    {&TZuvoSacadoAvalista::Fone, &TZuvoSacadoAvalista::SetFone,
     u"Telefone do sacador avalista (Sacado.SacadoAvalista.Fone)"},
    {&TZuvoSacadoAvalista::InscricaoNr, &TZuvoSacadoAvalista::SetInscricaoNr,
     u"Inscrição do sacador avalista (Sacado.SacadoAvalista.InscricaoNr)"},
};

bool ChecarAvalista(const TZuvoSacadoAvalista& a) {
  bool marcas = false;
  for (const TextoDoAvalista& t : kTextosDoAvalista) marcas |= ChecarTexto((a.*t.ler)(), t.campo);
  return marcas;
}

// Each of the guarantor's texts that has an accent typed apart, composed.
void ComporAvalista(TZuvoSacadoAvalista& a) {
  for (const TextoDoAvalista& t : kTextosDoAvalista)
    if (TemMarca((a.*t.ler)())) (a.*t.definir)(TextoComposto((a.*t.ler)()));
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

// Every line up to U+00FF.
inline bool LinhasAteLatin1(const TStringList& linhas) {
  for (const std::u16string& linha : linhas)
    if (!AteLatin1(linha)) return false;
  return true;
}

// Each text as its field names it, for a title some text of which is not all up to U+00FF.
[[gnu::noinline]] void ChecarCadaTexto(const TZuvoTitulo& titulo) {
  if (titulo.TextosLongos()) ChecarBloco(titulo);
  bool marcas = ChecarLinhas(titulo.Mensagem(), u"Linha %d da mensagem (pMensagem)");
  // The informative lines are printed by no layout, but some banks' message records carry them.
  marcas |= ChecarLinhas(titulo.Informativo(), u"Linha %d do informativo (Informativo)");
  const TZuvoSacado& sacado = titulo.Sacado();
  marcas |= ChecarTexto(sacado.Mensagem(), u"Mensagem do sacado (Sacado.Mensagem)"sv);
  if (const TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista(); !avalista.Vazio())
    marcas |= ChecarAvalista(avalista);
  titulo.SetMarcasForaDoBloco(marcas);
}

}  // namespace

void ChecarCaracteresDoRegistro(const TZuvoTitulo& titulo) {
  // A block of short ANSI entries, as nearly every title's is, holds only what the code page
  // holds; so does a text of units up to U+00FF, as the message lines of the exports' titles and
  // nearly every other are, and none of them has an accent typed apart. The texts few titles have
  // are looked at where the title has them.
  if (!titulo.TextosLongos() && LinhasAteLatin1(titulo.Mensagem()) && !titulo.TemPartesRaras()) {
    titulo.SetMarcasForaDoBloco(false);
    return;
  }
  ChecarCadaTexto(titulo);
}

void ChecarCaracteresDoCedente(const TZuvoCedente& c) {
  const struct {
    const std::u16string& valor;
    std::u16string_view campo;
  } textos[] = {{c.NomeCedente(), u"Nome do cedente (pNome)"},
                {c.FantasiaCedente(), u"Nome fantasia do cedente (FantasiaCedente)"},
                {c.Logradouro(), u"Logradouro do cedente (pLogradouro)"},
                {c.NumeroRes(), u"Número do cedente (pNumeroRes)"},
                {c.Complemento(), u"Complemento do cedente (pComplemento)"},
                {c.Bairro(), u"Bairro do cedente (pBairro)"},
                {c.Cidade(), u"Cidade do cedente (pCidade)"},
                {c.UF(), u"UF do cedente (pUF)"},
                {c.Telefone(), u"Telefone do cedente (pTelefone)"}};
  for (const auto& t : textos) {
    if (AteLatin1(t.valor)) continue;
    for (size_t i = 0; i < t.valor.size(); ++i)
      if (!NoCodigoDePagina(t.valor[i])) Recusa(t.campo, t.valor, i);
  }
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
