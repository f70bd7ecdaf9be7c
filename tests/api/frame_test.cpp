#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "api/argumentos.h"
#include "api/library.h"
#include "api/mapas.h"
#include "api/messagebox.h"
#include "util/types.h"

using namespace tavro;

namespace {

// Catches what the message box would show, and puts the previous channel back afterwards.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetMessageSink([this](const std::u16string& m) { shown_.push_back(m); });
  }
  void TearDown() override { SetMessageSink(previous_); }

  std::vector<std::u16string> shown_;

 private:
  MessageSink previous_;
};

}  // namespace

TEST_F(FrameTest, SuccessAnswersTheBodysText) {
  const char16_t* r = ExecutarExport(MensagemNaFalha::Sim, [](LibraryState& s) -> std::u16string {
    EXPECT_NE(s.Boleto, nullptr);  // the component exists before any body runs
    return u"OK|3";
  });
  EXPECT_EQ(std::u16string(r), u"OK|3");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(FrameTest, AnAnswerStaysValidUntilTheSameThreadCallsAgain) {
  auto responde = [](std::u16string texto) {
    return ExecutarExport(MensagemNaFalha::Nao, [&texto](LibraryState&) -> std::u16string { return texto; });
  };
  const char16_t* minha = responde(u"OK|primeira");
  // Another thread's calls, with answers of every size (and failures), neither free nor change it.
  std::thread outra([&] {
    for (int i = 0; i < 200; ++i) {
      responde(std::u16string(static_cast<size_t>(i) * 37, u'x'));
      ExecutarExport(MensagemNaFalha::Nao, [](LibraryState&) -> std::u16string { throw Exception(u"Falhou"); });
    }
  });
  outra.join();
  EXPECT_EQ(std::u16string(minha), u"OK|primeira");
  // The thread's own next call replaces it.
  EXPECT_EQ(std::u16string(responde(u"OK|segunda")), u"OK|segunda");
}

TEST_F(FrameTest, InitializeCreatesTheStateOnce) {
  LibraryState& first = Initialize();
  const TZuvoBoleto* boleto = first.Boleto;
  ASSERT_NE(boleto, nullptr);
  EXPECT_EQ(&Initialize(), &first);
  EXPECT_EQ(Initialize().Boleto, boleto);
}

TEST_F(FrameTest, EveryKindOfFailureBecomesTheAnswerAndTheMessageBox) {
  struct Case {
    const char* what;
    std::u16string (*body)(LibraryState&);
    std::u16string expected;
  };
  const Case cases[] = {
      {"library exception",
       [](LibraryState&) -> std::u16string { throw Exception(u"CNPJ inválido"); },
       u"CNPJ inválido"},
      {"library exception subclass",
       [](LibraryState&) -> std::u16string { throw EZuvoException(u"Chave PIX inválida"); },
       u"Chave PIX inválida"},
      {"standard exception",
       [](LibraryState&) -> std::u16string { throw std::runtime_error("disco cheio \xC3\xA0 vista"); },
       u"Erro inesperado: disco cheio à vista"},
      {"out of memory",
       [](LibraryState&) -> std::u16string { throw std::bad_alloc(); },
       u"Memória insuficiente para concluir a operação"},
      {"anything else", [](LibraryState&) -> std::u16string { throw 42; },
       u"Erro inesperado sem descrição"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.clear();
    const char16_t* r = ExecutarExport(MensagemNaFalha::Sim, c.body);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::u16string(r), c.expected);
    EXPECT_EQ(shown_, std::vector<std::u16string>{c.expected});

    shown_.clear();
    r = ExecutarExport(MensagemNaFalha::Nao, c.body);
    EXPECT_EQ(std::u16string(r), c.expected);
    EXPECT_TRUE(shown_.empty());
  }
}

TEST_F(FrameTest, AFailingSinkDoesNotChangeTheAnswer) {
  SetMessageSink([](const std::u16string&) { throw std::runtime_error("sem tela"); });
  const char16_t* r = ExecutarExport(MensagemNaFalha::Sim, [](LibraryState&) -> std::u16string {
    throw Exception(u"Falhou");
  });
  EXPECT_EQ(std::u16string(r), u"Falhou");
}

TEST_F(FrameTest, ASinkMayCallBackIntoAnExport) {
  SetMessageSink([](const std::u16string&) {
    ExecutarExport(MensagemNaFalha::Nao, [](LibraryState&) -> std::u16string { return u"OK"; });
  });
  const char16_t* r = ExecutarExport(MensagemNaFalha::Sim, [](LibraryState&) -> std::u16string {
    throw Exception(u"Falhou");
  });
  EXPECT_EQ(std::u16string(r), u"Falhou");
}

TEST(MessageBoxChannel, DefaultWritesOneUtf8LineToStandardError) {
  MessageSink previous = SetMessageSink(nullptr);
  ::testing::internal::CaptureStderr();
  ShowMessageBox(u"Arquivo inválido\r\nnão é um arquivo de retorno do\tbanco");
  const std::string written = ::testing::internal::GetCapturedStderr();
  SetMessageSink(previous);
  EXPECT_EQ(written, "tavroboleto: Arquivo inválido  não é um arquivo de retorno do banco\n");
}

TEST(Arguments, TextIsAnsiAndNullIsEmpty) {
  EXPECT_EQ(Arg(nullptr), u"");
  EXPECT_EQ(Arg(""), u"");
  EXPECT_EQ(Arg("Jo\xE3o Concei\xE7\xE3o \x80 100"), u"João Conceição € 100");
  EXPECT_EQ(ArgMensagem(nullptr), u"");
}

TEST(Arguments, ControlCharactersBecomeBlanksSoNoFieldBreaksARecord) {
  // Width is kept: one blank for each control character, DEL and printable text untouched.
  EXPECT_EQ(Arg("Rua A\r\nBairro\tB\x01\x1F\x7F"), u"Rua A  Bairro B  \x7F");
  // The title message keeps its line breaks, which separate its lines, and nothing else.
  EXPECT_EQ(ArgMensagem("Linha 1\r\nLinha\t2\nLinha 3\r"), u"Linha 1\r\nLinha 2\nLinha 3\r");
  EXPECT_EQ(ArgMensagem("a\x1B" "b\x0C" "c"), u"a b c");
}

TEST(Arguments, ShortArgumentsAreReadAsArgReadsThem) {
  // Every byte but the NUL, in texts that fit the short buffer and in one that does not.
  std::string todos;
  for (int b = 1; b < 256; ++b) todos.push_back(static_cast<char>(b));
  for (size_t inicio = 0; inicio < todos.size(); inicio += 16) {
    const std::string parte = todos.substr(inicio, 16);
    char16_t curto[16];
    std::u16string longo;
    EXPECT_EQ(ArgEm(parte.c_str(), curto, longo), Arg(parte.c_str())) << inicio;
    EXPECT_TRUE(longo.empty()) << inicio;
  }
  char16_t curto[16];
  std::u16string longo;
  EXPECT_EQ(ArgEm(todos.c_str(), curto, longo), Arg(todos.c_str()));
  EXPECT_EQ(ArgEm(nullptr, curto, longo), u"");
}

TEST(Arguments, CodedNamesAreMatchedOnTheHostsBytesAsArgWouldReadThem) {
  using enum TZuvoAceiteTitulo;
  EXPECT_EQ(StrToAceiteTitulo("atSim"), atSim);
  EXPECT_EQ(StrToAceiteTitulo("atNao"), atNao);
  EXPECT_EQ(StrToAceiteTitulo(""), std::nullopt);
  EXPECT_EQ(StrToAceiteTitulo(nullptr), std::nullopt);
  EXPECT_EQ(StrToTipoInscricao("pJuridica", u"TipoPessoa"), TZuvoPessoa::pJuridica);
  EXPECT_EQ(StrToTipoInscricao(nullptr, u"TipoPessoa"), std::nullopt);
  // A refusal shows the text as Arg reads it: a control character blank, a byte in its unit.
  const std::pair<const char*, std::u16string> recusas[] = {
      {"atsim", u"'atsim'"},
      {"atSim\t", u"'atSim '"},
      {"atSi", u"'atSi'"},
      {"atN\xE3o", u"'atNão'"},
      {"\x80", u"'€'"},
      {" ", u"' '"},
      {"btSim", u"'btSim'"},
      {"atSin", u"'atSin'"},
      {"atSimX", u"'atSimX'"},
  };
  for (const auto& [ansi, mostra] : recusas) {
    try {
      StrToAceiteTitulo(ansi);
      ADD_FAILURE() << ansi;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Valor inválido para Aceite: " + mostra) << ansi;
    }
  }
  EXPECT_EQ(StrToTipoInscricao("pFisica", u"TipoPessoa"), TZuvoPessoa::pFisica);
  // Names of eight bytes and more are compared in words too: a byte off at either end refuses.
  for (const char* ansi : {"pF\xEDsica", "qJuridica", "pJuridicA", "pJuridic", "pJuridicaa"}) {
    try {
      StrToTipoInscricao(ansi, u"TipoPessoa");
      ADD_FAILURE() << ansi;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Valor inválido para TipoPessoa: '" + Arg(ansi) + u"'") << ansi;
    }
  }
}

TEST(Arguments, TitleTextsKeepTheHostsBytesAndBlankControlCharacters) {
  // Several texts converted in one title each keep their own text, beside those taken as bytes.
  using enum TZuvoCampoTexto;
  TextosDoTitulo textos;
  textos.Poe(NomeSacado, "Jo\xE3o\tda Silva");
  textos.Poe(Logradouro, "Rua \xC1gua Branca");
  textos.Poe(Bairro, "Centro\r\n");
  textos.Poe(Cidade, nullptr);
  textos.Poe(UF, "SP");
  std::vector<unsigned char> bloco;
  bloco_textos::MontaCom(nullptr, textos.Campos(), textos.Quais(), bloco);
  const auto texto = [&](TZuvoCampoTexto campo) {
    return bloco_textos::Ler(bloco.data(), static_cast<int>(campo)).str();
  };
  EXPECT_EQ(texto(NomeSacado), u"João da Silva");
  EXPECT_EQ(texto(Logradouro), u"Rua Água Branca");
  EXPECT_EQ(texto(Bairro), u"Centro  ");
  EXPECT_EQ(texto(Cidade), u"");
  EXPECT_EQ(texto(UF), u"SP");
}

TEST(Arguments, AControlCharacterIsFoundWhereverItLiesInATitleText) {
  // Every length up to a dozen, with a tab at each place or none: the text is the one Arg reads.
  for (size_t n = 0; n <= 12; ++n)
    for (size_t tab = 0; tab <= n; ++tab) {
      std::string ansi(n, 'a');
      if (tab < n) ansi[tab] = '\t';
      TextosDoTitulo textos;
      textos.Poe(TZuvoCampoTexto::NomeSacado, ansi.c_str());
      std::vector<unsigned char> bloco;
      bloco_textos::MontaCom(nullptr, textos.Campos(), textos.Quais(), bloco);
      EXPECT_EQ(bloco_textos::Ler(bloco.data(), static_cast<int>(TZuvoCampoTexto::NomeSacado)).str(),
                Arg(ansi.c_str()))
          << n << " " << tab;
    }
}
