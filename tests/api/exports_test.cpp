// The built shared library, loaded the way a host loads it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "tavro_boleto.h"
#include "util/text.h"

namespace {

// Loads the built library once for the whole suite and has each test look up its functions by name
// through the shared handle_, so calls go through the exported interface. Whatever the library
// keeps in its globals therefore carries over from one test to the next.
class SharedLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW resolves undefined functions at load, so a missing dependency fails here with
    // dlerror's reason and not in the middle of a test.
    handle_ = dlopen(TAVRO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  static void TearDownTestSuite() {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
  }

  template <class F>
  static F* Find(const char* name) {
    // F comes from the header's declaration through decltype, so nothing checks it against the
    // symbol found. An unknown name gives null, which the tests assert against before calling.
    return reinterpret_cast<F*>(dlsym(handle_, name));
  }

  // Reads the answer as the host must: 16-bit units up to a 16-bit zero.
  static std::u16string Text(TavroResultado answer) {
    // A null answer is recorded as a failure and read as empty, since building a string from it
    // would be undefined. The copy outlives the thread's next call, which replaces the answer.
    EXPECT_NE(answer, nullptr);
    if (answer == nullptr) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(answer));
  }

  static void* handle_;
};

void* SharedLibrary::handle_ = nullptr;

}  // namespace

TEST_F(SharedLibrary, ResolvesTheTenFunctionsAndHidesTheRest) {
  for (const char* name : {"BOL_Banco", "BOL_Cedente", "BOL_Boleto", "BOL_NovoTitulo", "BOL_Imprimir",
                           "BOL_GerarRemessa", "BOL_LimparBoletos", "BOL_LerRetorno",
                           "BOL_DadosTitulo", "BOL_DadosUltimoTitulo"})
    EXPECT_NE(dlsym(handle_, name), nullptr) << name;
  // The rest of the library is hidden, its frame included.
  EXPECT_EQ(dlsym(handle_, "_ZN5tavro10InitializeEv"), nullptr);
}

TEST_F(SharedLibrary, AnswersAreUtf16TextAndNullArgumentsAreSafe) {
  auto banco = Find<decltype(BOL_Banco)>("BOL_Banco");
  auto cedente = Find<decltype(BOL_Cedente)>("BOL_Cedente");
  auto boleto = Find<decltype(BOL_Boleto)>("BOL_Boleto");
  auto novo = Find<decltype(BOL_NovoTitulo)>("BOL_NovoTitulo");
  auto dados = Find<decltype(BOL_DadosTitulo)>("BOL_DadosTitulo");
  auto ultimo = Find<decltype(BOL_DadosUltimoTitulo)>("BOL_DadosUltimoTitulo");
  ASSERT_TRUE(banco && cedente && boleto && novo && dados && ultimo);

  ::testing::internal::CaptureStderr();
  TavroResultado r = banco("cobBancoDoBrasil", nullptr, "Orienta\xE7\xE3o", 0, 1, 9);
  // UTF-16LE: an 8-bit reader would see the first character followed by a zero byte.
  EXPECT_EQ(r[1], '\0');
  const std::u16string first = Text(r);
  EXPECT_FALSE(first.empty());

  const char* n = nullptr;
  EXPECT_FALSE(Text(cedente(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n)).empty());
  EXPECT_FALSE(Text(boleto(n, n, n, n, n, n, n, n, n, n, 0)).empty());
  EXPECT_FALSE(Text(novo(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n,
                         0, 0, 0, 0, 0)).empty());
  // No title can have index -1; like the null arguments above, it must still be answered with some
  // text.
  EXPECT_FALSE(Text(dados(-1)).empty());
  EXPECT_FALSE(Text(ultimo()).empty());
  ::testing::internal::GetCapturedStderr();
}

TEST_F(SharedLibrary, MessageBoxFailuresAlsoGoToStandardErrorOthersDoNot) {
  auto lerRetorno = Find<decltype(BOL_LerRetorno)>("BOL_LerRetorno");
  auto ultimo = Find<decltype(BOL_DadosUltimoTitulo)>("BOL_DadosUltimoTitulo");
  ASSERT_TRUE(lerRetorno && ultimo);

  ::testing::internal::CaptureStderr();
  const std::u16string answer = Text(lerRetorno("/nonexistent/retorno.ret"));
  const std::string shown = ::testing::internal::GetCapturedStderr();
  // The two texts match exactly only because this answer has no line break or tab, which the
  // message box writes as blanks.
  EXPECT_EQ(shown, "tavroboleto: " + tavro::ToUtf8(answer) + "\n");

  ::testing::internal::CaptureStderr();
  Text(ultimo());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}
