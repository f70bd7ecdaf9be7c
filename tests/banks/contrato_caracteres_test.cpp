// Every layout, both families: the characters of the texts a record carries. A letter a C++ host
// types with its accent apart ("JOSE" U+0301) is written as the letter typed whole, byte for byte
// the file of the title typed so (the records measure and cut the composed text, and no record's
// code page holds a lone accent); a character Windows-1252 lacks is refused naming the field, and
// never reaches the bank as "?".

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Leiaute;
using Aplica = std::function<void(TZuvoTitulo&)>;

struct Arquivo {
  bool escrito = false;
  std::string texto;  // the file, or the message of the refusal
};

Arquivo Remessa(const Leiaute& l, const Aplica& aplica, const std::function<void(TZuvoBoleto&)>& ajusta = {}) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(l.banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(l.banco);
  boleto.SetLayoutRemessa(l.familia);
  teste::CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  if (ajusta) ajusta(boleto);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  t.SetNumeroDocumento(u"1001");
  aplica(t);
  Arquivo a;
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    a.escrito = true;
    a.texto = saida.str();
  } catch (const Exception& e) {
    a.texto = ToUtf8(e.Message());
  }
  return a;
}

template <class F>
void ParaCadaLeiaute(F&& f) {
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1;
       i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240})
      f(Leiaute{static_cast<TZuvoTipoCobranca>(i), familia});
}

class ContratoCaracteres : public ::testing::Test {
 protected:
  ContratoCaracteres() : regional_(BrazilianFormatSettings()), relogio_(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0)) {}
  ScopedFormatSettings regional_;
  ScopedClock relogio_;
};

// The payer's texts and the title's lines, and the guarantor's (which some layouts refuse), each
// typed with its accents apart and typed whole.
void Pagador(TZuvoTitulo& t, bool aparte) {
  const auto a = [aparte](const char16_t* junto, const char16_t* separado) { return aparte ? separado : junto; };
  TZuvoSacado& s = t.Sacado();
  s.SetNomeSacado(a(u"JOSÉ DA CONCEIÇÃO", u"JOSE\u0301 DA CONCEIC\u0327A\u0303O"));
  s.SetLogradouro(a(u"RUA SÃO JOÃO", u"RUA SA\u0303O JOA\u0303O"));
  s.SetBairro(a(u"JARDIM ÉDEN", u"JARDIM E\u0301DEN"));
  s.SetCidade(a(u"GOIÂNIA", u"GOIA\u0302NIA"));
  s.SetMensagem(a(u"AVISO Ú", u"AVISO U\u0301"));
  t.Mensagem().Add(a(u"NÃO RECEBER APÓS 30 DIAS", u"NA\u0303O RECEBER APO\u0301S 30 DIAS"));
  t.Mensagem().Add(a(u"MULTA DE 2% APÓS O VENCIMENTO", u"MULTA DE 2% APO\u0301S O VENCIMENTO"));
  t.Informativo().Add(a(u"INFORMATIVO Ç", u"INFORMATIVO C\u0327"));
}
void Avalista(TZuvoTitulo& t, bool aparte) {
  teste::AvalistaDeTeste(t, u"45.723.174/0001-10", aparte ? u"AVALISTA JOA\u0303O" : u"AVALISTA JOÃO", true);
  t.Sacado().SacadoAvalista().SetLogradouro(aparte ? u"RUA DO AVALISTA E\u0301" : u"RUA DO AVALISTA É");
}

TEST_F(ContratoCaracteres, AcentoDigitadoAparteGravaOArquivoDaLetraInteira) {
  int comparados = 0;
  ParaCadaLeiaute([&](const Leiaute& l) {
    for (void (*textos)(TZuvoTitulo&, bool) : {Pagador, Avalista}) {
      const Arquivo inteira = Remessa(l, [&](TZuvoTitulo& t) { textos(t, false); });
      if (!inteira.escrito) continue;  // a family the layout does not write, or a guarantor it refuses
      const Arquivo aparte = Remessa(l, [&](TZuvoTitulo& t) { textos(t, true); });
      ASSERT_TRUE(aparte.escrito) << teste::NomeDe(l) << ": " << aparte.texto;
      EXPECT_TRUE(aparte.texto == inteira.texto) << teste::NomeDe(l) << ": o arquivo difere";
      ++comparados;
    }
  });
  EXPECT_GT(comparados, 100) << comparados;
}

// The remittance composes the lines it writes, and gives the host's title back as it was.
TEST_F(ContratoCaracteres, RemessaDevolveOsTextosComoOHostDeu) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  const teste::AjusteLayout ajuste = teste::AjusteDe(TZuvoTipoCobranca::cobBradesco);
  teste::CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  Pagador(t, true);
  Avalista(t, true);
  std::ostringstream saida;
  boleto.GerarRemessaStream(1, saida);
  // The title's own texts were held composed when set; the lines, the payer's message and the
  // guarantor's texts are the host's.
  EXPECT_EQ(t.Sacado().NomeSacado(), u"JOSÉ DA CONCEIÇÃO");
  EXPECT_EQ(std::as_const(t).Mensagem()[0], u"NA\u0303O RECEBER APO\u0301S 30 DIAS");
  EXPECT_EQ(std::as_const(t).Informativo()[0], u"INFORMATIVO C\u0327");
  EXPECT_EQ(std::as_const(t).Sacado().Mensagem(), u"AVISO U\u0301");
  EXPECT_EQ(std::as_const(t).Sacado().SacadoAvalista().NomeAvalista(), u"AVALISTA JOA\u0303O");
  // Bradesco's CNAB 400 detail, in Windows-1252: the payer's name in columns 235-274; the lines
  // and the guarantor's name where its records put them.
  const std::string arquivo = saida.str();
  const std::string detalhe = arquivo.substr(arquivo.find("\r\n") + 2, 400);
  EXPECT_EQ(detalhe.substr(234, 40), "JOS\xC9 DA CONCEI\xC7\xC3O" + std::string(23, ' '));
  EXPECT_NE(arquivo.find("N\xC3O RECEBER AP\xD3S 30 DIAS"), std::string::npos);
  EXPECT_NE(arquivo.find("AVALISTA JO\xC3O"), std::string::npos);
}

// A character no record carries, in a text a record carries: refused by every layout and family,
// naming the field and the character, whichever of them the layout writes.
TEST_F(ContratoCaracteres, CaractereForaDoWindows1252RecusadoNomeandoOCampo) {
  const struct {
    const char* nome;
    Aplica aplica;
    std::string recusa;
  } casos[] = {
      {"nome do pagador em chinês", [](TZuvoTitulo& t) { t.Sacado().SetNomeSacado(u"ZHANG WEI 张伟"); },
       "Nome do sacado (pSacadoNome) \"ZHANG WEI 张伟\" tem o caractere \"张\" (U+5F20), que nenhum registro de remessa "
       "carrega: os arquivos de remessa são gravados em Windows-1252"},
      {"emoji no nome do avalista",
       [](TZuvoTitulo& t) { teste::AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA \U0001F600"); },
       "Nome do sacador avalista (Sacado.SacadoAvalista.NomeAvalista) \"AVALISTA \U0001F600\" tem o caractere "
       "\"\U0001F600\" (U+1F600)"},
      {"metade de um par na segunda linha da mensagem",
       [](TZuvoTitulo& t) {
         t.Mensagem().Add(u"PRIMEIRA");
         t.Mensagem().Add(std::u16string(u"SEGUNDA ") + char16_t{0xD83D});
       },
       "Linha 2 da mensagem (pMensagem) \"SEGUNDA \uFFFD\" tem uma metade de par UTF-16 sem a outra (U+D83D)"},
      // Composed, "q" U+0303 is still no character of the code page.
      {"acento sem letra composta no número", [](TZuvoTitulo& t) { t.Sacado().SetNumero(u"12q\u0303"); },
       "Número do sacado (pSacadoNumero) \"12q\u0303\" tem o caractere \"\u0303\" (U+0303)"},
  };
  int recusados = 0;
  ParaCadaLeiaute([&](const Leiaute& l) {
    if (!Remessa(l, [](TZuvoTitulo&) {}).escrito) return;
    for (const auto& c : casos) {
      const Arquivo a = Remessa(l, c.aplica);
      EXPECT_FALSE(a.escrito) << teste::NomeDe(l) << ", " << c.nome;
      EXPECT_EQ(a.texto.substr(0, c.recusa.size()), c.recusa) << teste::NomeDe(l) << ", " << c.nome;
      ++recusados;
    }
  });
  EXPECT_GT(recusados, 300) << recusados;
}

// The beneficiary's texts, which a C++ host sets itself, are written as given: a character the
// code page lacks, a lone accent among them, is refused naming the field by every layout and family,
// with or without accents removed (some layouts remove them from its name themselves), never
// written as "?".
TEST_F(ContratoCaracteres, CaractereForaDoWindows1252DoCedenteRecusadoNomeandoOCampo) {
  const struct {
    std::u16string nome;
    std::string recusa;
  } casos[] = {
      {u"EMPRESA 张 LTDA",
       "Nome do cedente (pNome) \"EMPRESA 张 LTDA\" tem o caractere \"张\" (U+5F20), que nenhum registro de remessa "
       "carrega: os arquivos de remessa são gravados em Windows-1252"},
      {u"EMPRESA JOA\u0303O", "Nome do cedente (pNome) \"EMPRESA JOA\u0303O\" tem o caractere \"\u0303\" (U+0303)"},
  };
  int recusados = 0;
  ParaCadaLeiaute([&](const Leiaute& l) {
    if (!Remessa(l, [](TZuvoTitulo&) {}).escrito) return;
    for (const auto& c : casos) {
      for (const bool semAcentos : {false, true}) {
        const Arquivo a = Remessa(l, [](TZuvoTitulo&) {}, [&](TZuvoBoleto& b) {
          b.Cedente().SetNomeCedente(c.nome);
          b.SetRemoveAcentosArqRemessa(semAcentos);
        });
        EXPECT_FALSE(a.escrito) << teste::NomeDe(l);
        EXPECT_EQ(a.texto.substr(0, c.recusa.size()), c.recusa) << teste::NomeDe(l);
        ++recusados;
      }
    }
  });
  EXPECT_GT(recusados, 300) << recusados;
}

}  // namespace
}  // namespace tavro
