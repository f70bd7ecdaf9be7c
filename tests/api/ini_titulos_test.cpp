// Titles read from the component's INI text are the titles a host adds with BOL_NovoTitulo: the
// same data give the same remittance file, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// The separators and date order the test data are written with: the INI says 1234,5 for an amount
// and 31/12/2024 for a date, and the export calls pass their dates in the same order.
TFormatSettings DatasBrasileiras() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  fs.DecimalSeparator = u',';
  return fs;
}

// The keys whose INI default differs from a title the export creates are given explicitly; the
// rest is what the export's arguments say.
constexpr char16_t kTitulos[] =
    u"[Titulo1]\r\n"
    u"NumeroDocumento=1001\r\nDataDocumento=01/12/2024\r\nVencimento=31/12/2024\r\nEspecie=DM\r\nAceite=0\r\n"
    u"DataProcessamento=02/12/2024\r\nCarteira=9\r\nNossoNumero=12345\r\nSacado.NomeSacado=Fulano de Tal\r\n"
    u"Sacado.CNPJCPF=52998224725\r\nSacado.Logradouro=Rua B\r\nSacado.Numero=20\r\nSacado.Bairro=Centro\r\n"
    u"Sacado.Cidade=Campinas\r\nSacado.UF=SP\r\nSacado.CEP=13000000\r\nLocalPagamento=Pagável em qualquer banco\r\n"
    u"DataMoraJuros=01/01/2025\r\nDataDesconto=20/12/2024\r\nDataProtesto=10/01/2025\r\nMensagem=Linha 1|Linha 2\r\n"
    u"Instrucao1=06\r\nInstrucao2=10\r\nSacado.Pessoa=0\r\nDataMulta=01/01/2025\r\nValorDocumento=1234,5\r\n"
    u"ValorMoraJuros=0,15\r\nValorDesconto=5\r\nValorAbatimento=2\r\nPercentualMulta=2\r\n"
    u"CodigoNegativacao=0\r\nCodigoMoraJuros=0\r\nCodigoMora=\r\nTipoPagamento=0\r\nSacado.SacadoAvalista.Pessoa=0\r\n"
    u"\r\n"
    u"[Titulo2]\r\n"
    u"NumeroDocumento=1002\r\nDataDocumento=03/12/2024\r\nVencimento=15/01/2025\r\nEspecie=DS\r\nAceite=1\r\n"
    u"DataProcessamento=03/12/2024\r\nCarteira=9\r\nNossoNumero=678\r\nSacado.NomeSacado=Comércio Beta Ltda\r\n"
    u"Sacado.CNPJCPF=11222333000181\r\nSacado.Logradouro=Av. Brasil\r\nSacado.Numero=1500\r\n"
    u"Sacado.Bairro=Jardim\r\nSacado.Cidade=São Paulo\r\nSacado.UF=SP\r\nSacado.CEP=01430000\r\n"
    u"LocalPagamento=Em qualquer banco\r\nDataMoraJuros=16/01/2025\r\nDataDesconto=30/12/1899\r\n"
    u"DataProtesto=30/12/1899\r\nSacado.Pessoa=1\r\nDataMulta=16/01/2025\r\nValorDocumento=99,99\r\n"
    u"ValorMoraJuros=0\r\nValorDesconto=0\r\nValorAbatimento=0\r\nPercentualMulta=0\r\n"
    u"CodigoNegativacao=0\r\nCodigoMoraJuros=0\r\nCodigoMora=\r\nTipoPagamento=0\r\nSacado.SacadoAvalista.Pessoa=0\r\n";

// The parameter is the remittance family handed to BOL_Boleto. The component behind Initialize()
// is the one the exports act on and outlives each test, so SetUp and TearDown both clear its
// titles.
class IniTitulos : public ::testing::TestWithParam<const char*> {
 protected:
  // The clock stands still, so a date or time stamped into a file is the same for both remittances
  // of a test.
  IniTitulos() : relogio_(EncodeDateTime(2024, 12, 9, 14, 30, 15, 0)), datas_(DatasBrasileiras()) {}

  void SetUp() override {
    // Messages are swallowed instead of shown; the previous sink is kept for TearDown to put back.
    anterior_ = SetMessageSink([](const std::u16string&) {});
    const std::string dir = dir_.Caminho();
    ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
    // The bank comes before the beneficiary, whose agency and account are checked against the
    // number of digits that bank accepts.
    ASSERT_EQ(std::u16string(api::BOL_Banco("cobBradesco", "", "", 0, 0, 0)), u"OK");
    ASSERT_EQ(std::u16string(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01001000", "S\xE3o Paulo",
                                              "11222333000181", "7654321", "", "", "12345", "6", "1234567",
                                              "Rua A", "", "Empresa Teste Ltda", "10", "tbCliEmite", "",
                                              "tctSimples", "pJuridica", "SP")),
              u"OK");
    // The file name stays empty here because Remessa sets one before each generation.
    ASSERT_EQ(std::u16string(api::BOL_Boleto("", "", dir.c_str(), "", "True", GetParam(), "False", "", "", "", 1)),
              u"OK");
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    SetMessageSink(anterior_);
  }

  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }

  // Both calls use remittance number 7, so the number cannot make the files differ. The check is
  // an EXPECT because gtest's ASSERT macros need a function returning void.
  std::string Remessa(const char* nome) {
    Boleto().SetNomeArqRemessa(FromUtf8(nome));
    EXPECT_EQ(std::u16string(api::BOL_GerarRemessa(7)), u"OK");
    return LeBytes(dir_.U(nome));
  }

  ScopedClock relogio_;
  ScopedFormatSettings datas_;
  DiretorioTemporario dir_;

 private:
  MessageSink anterior_;
};

TEST_P(IniTitulos, SameRemittanceAsTheExport) {
  // Amounts are integers scaled by 10000: 12345000 is the INI's 1234,5 and 1500 its 0,15. Aceite=0
  // pairs with atSim, Sacado.Pessoa=0 with pFisica, and the bar in Mensagem with a line break.
  // Accented letters are Windows-1252 bytes here, UTF-16 in the INI.
  ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                "01/12/2024", "31/12/2024", "1001", "DM", "atSim", "02/12/2024", "9", "12345", "Fulano de Tal",
                "52998224725", "Rua B", "20", "Centro", "Campinas", "SP", "13000000", "Pag\xE1vel em qualquer banco",
                "01/01/2025", "20/12/2024", "", "10/01/2025", "Linha 1\r\nLinha 2", "", "06", "10", "pFisica",
                "01/01/2025", 12345000, 1500, 50000, 20000, 20000)),
            u"OK");
  // The opposite choices: atNao for Aceite=1 and pJuridica for Pessoa=1. 30/12/1899 is the day
  // that means no date, and the empty instructions match keys the INI section leaves out.
  ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                "03/12/2024", "15/01/2025", "1002", "DS", "atNao", "03/12/2024", "9", "678",
                "Com\xE9rcio Beta Ltda", "11222333000181", "Av. Brasil", "1500", "Jardim", "S\xE3o Paulo", "SP",
                "01430000", "Em qualquer banco", "16/01/2025", "30/12/1899", "", "30/12/1899", "", "", "", "",
                "pJuridica", "16/01/2025", 999900, 0, 0, 0, 0)),
            u"OK");
  const std::string pelaExportacao = Remessa("EXPORT.REM");

  // Only the titles go; bank, beneficiary and options stay as SetUp gave them, so the titles'
  // source is all that changes.
  ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
  ASSERT_TRUE(Boleto().LerArqIni(kTitulos));
  // Exactly two: no section skipped, and no title left over from the export's run.
  ASSERT_EQ(Boleto().ListadeBoletos().Count(), 2);
  const std::string peloIni = Remessa("INI.REM");

  const std::vector<std::string> esperadas = LinhasCRLF(pelaExportacao), lidas = LinhasCRLF(peloIni);
  // A header, two titles and a trailer are the least a file can hold; without this, two empty
  // files would pass as equal.
  ASSERT_GE(esperadas.size(), 4u);
  // Fatal, since the loop below indexes both lists by the same position.
  ASSERT_EQ(lidas.size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(lidas[i], esperadas[i]) << "linha " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Familias, IniTitulos, ::testing::Values("CNAB400", "CNAB240"));

}  // namespace
