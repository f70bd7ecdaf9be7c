// Athena Banco through Bradesco. No export reaches this layout (BOL_Banco cannot choose it and its
// return files carry Bradesco's number, which selects Bradesco), so each test selects it on the
// component behind the exports, as a host's INI would, and drives everything else through the
// exports: Bradesco boletos under the FEBRABAN checks and Athena's remittance compared whole.

#include <chrono>
#include <filesystem>

#include "banks/BancoAthenaBradesco.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_athena {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

constexpr const char16_t* kChave1 = u"35240311222333000181550010000001231000001234";
constexpr const char16_t* kChave2 = u"35240311222333000181550010000009991000009999";

class ExportsAthena : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsAthena() {
    Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAthenaBradesco);
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "8";
    beneficiario.CodigoCedente = "4567890";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsAthena() override { Boleto().Cedente().SetConta({}); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  static void Nota(TZuvoTitulo& t, const char16_t* chave) {
    auto nfe = std::make_unique<TZuvoDadosNFe>();
    nfe->SetChaveNFe(chave);
    t.ListaDadosNFe().Add(std::move(nfe));
  }
};

TEST_F(ExportsAthena, BradescoBoleto) {
  Host::Titulo t;
  t.NossoNumero = "2";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"1234567" u"0");
  // Wallet and nosso número weigh 67 with weights 2 to 7: remainder 1, the letter P.
  EXPECT_EQ(d[8], u"09/00000000002-P");
  TZuvoBanco& banco = Boleto().Banco();
  EXPECT_EQ(banco.Numero(), 237);
  // The layout's own name, which its refusals give; the boleto is Bradesco's.
  EXPECT_EQ(banco.Nome(), u"ATHENA BANCO (BRADESCO)");
  EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do BRADESCO");
}

TEST_F(ExportsAthena, RemittanceWholeFile) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Host::Titulo segundo;
  segundo.NossoNumero = "2";
  segundo.NumeroDocumento = "DOC-2";
  segundo.Vencimento = "10/04/2024";
  segundo.DataMoraJuros = segundo.DataMulta = "11/04/2024";
  segundo.ValorDocumento = 2505000;
  segundo.TipoPessoa = "pJuridica";
  segundo.SacadoNome = "Empresa Pagadora";
  segundo.SacadoCNPJCPF = "11222333000181";
  // Message lines make no type 2 record here: the first travels in the detail.
  segundo.Mensagem = "Primeira linha\r\nSegunda linha";
  ASSERT_EQ(NovoTitulo(segundo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.SetSeuNumero(u"SEU-2");
  // The detail has room for one invoice's key.
  Nota(t2, kChave1);
  ASSERT_EQ(GerarRemessa(7), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000004567890")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"000").A(80, 94, u"ATHENABANCO")(
                      95, 100, u"150324").Brancos(101, 107)(108, 110, u" MX")(111, 117, u"0000007")
                      .Brancos(118, 394)(395, 400, u"000001").Texto());
  // Bradesco's detail with zeros where the wallet, agency and account go, and the key after it.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1").Zeros(2, 20).Zeros(21, 37).Brancos(38, 62)(63, 65, u"000")(66, 66, u"0")(
                      67, 70, u"0000")(71, 81, u"00000000001")(82, 82, u"1").Zeros(83, 92)(93, 93, u"2")
                      .Brancos(94, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"01").A(111, 120, u"NF-1")(
                      121, 126, u"100324")(127, 139, u"0000000010000").Zeros(140, 147)(148, 149, u"01")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(
                      174, 179, u"050324").Zeros(180, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10").Brancos(315, 326)(
                      327, 334, u"01310100").Brancos(335, 394)(395, 400, u"000002").Zeros(401, 444).Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"1").Zeros(2, 20).Zeros(21, 37).A(38, 62, u"SEU-2")(63, 65, u"000")(
                      66, 66, u"0")(67, 70, u"0000")(71, 81, u"00000000002")(82, 82, u"P").Zeros(83, 92)(
                      93, 93, u"2").Brancos(94, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"01")
                      .A(111, 120, u"DOC-2")(121, 126, u"100424")(127, 139, u"0000000025050").Zeros(140, 147)(
                      148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(
                      174, 179, u"050324").Zeros(180, 218)(219, 220, u"02")(221, 234, u"11222333000181")
                      .A(235, 274, u"EMPRESA PAGADORA").A(275, 314, u"RUA A 10").Brancos(315, 326)(
                      327, 334, u"01310100").A(335, 394, u"PRIMEIRA LINHA")(395, 400, u"000003")(401, 444, kChave1)
                      .Texto());
  EXPECT_EQ(l[3], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004").Texto());

  // A second invoice has no room: the title is refused, never written without it.
  fs::remove(dir_ / "remessa.txt");
  Nota(t2, kChave2);
  EXPECT_EQ(GerarRemessa(9),
            u"O ATHENA BANCO (BRADESCO) recebe uma nota fiscal por título no arquivo de remessa, e o título tem 2: o registro não "
            u"tem campo para as outras");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
  t2.ListaDadosNFe().Clear();

  // A key with letters, or longer than its field, is refused, never cut.
  fs::remove(dir_ / "remessa.txt");
  Titulo(0).ListaDadosNFe().Clear();
  Nota(Titulo(0), u"3524031122233300018155001000000123100000123X");
  EXPECT_EQ(GerarRemessa(8),
            u"Chave da NF-e: o valor 3524031122233300018155001000000123100000123X tem letras e não pode ser gravado "
            u"nas posições 401 a 444 do registro, que só aceitam dígitos");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// A percentage discount reaches the CNAB 400 detail as the amount it comes to (Bradesco's 180-192
// takes an amount up to its date): 5,43 % of R$ 1.500,00 is R$ 81,45, what the boleto prints. In the
// CNAB 240 a second discount given through the facade without its kind is a fixed amount up to its
// date: segment R 18 says "1" beside its date and amount, never "0".
TEST_F(ExportsAthena, DiscountsReachTheRecordsInTheirKind) {
  Host::Titulo h;
  h.NossoNumero = "2";
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  h.ValorDocumento = 15000000;
  ASSERT_EQ(NovoTitulo(h), u"OK");
  TZuvoTitulo& t = Titulo(0);
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l400 = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l400.size(), 3u);
  EXPECT_EQ(l400[1].substr(173, 19), u"050424" u"0000000008145");

  t.SetTipoDesconto(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(500));
  t.SetValorDesconto2(Currency::FromCents(250));
  t.SetDataDesconto2(EncodeDate(2024, 4, 7));
  fs::remove(dir_ / "remessa.txt");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAthenaBradesco);
  Boleto().Cedente().SetConvenio(u"7654321");
  ASSERT_EQ(GerarRemessa(4), u"OK");
  const auto l240 = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l240.size(), 7u);
  // Bradesco reads its own name in the file header, whatever the layout calls itself.
  EXPECT_EQ(l240[0].substr(102, 30), u"BRADESCO                      ");
  EXPECT_EQ(Boleto().Banco().Nome(), u"ATHENA BANCO (BRADESCO)");
  EXPECT_EQ(l240[2].substr(141, 24), u"1" u"05042024" u"000000000000500");
  ASSERT_EQ(l240[4].substr(13, 1), u"R");
  EXPECT_EQ(l240[4].substr(17, 48), u"1" u"07042024" u"000000000000250" u"0" u"00000000" u"000000000000000");
}

// The return files are Bradesco's, read by Bradesco's reader; the layout stays selected.
TEST_F(ExportsAthena, ReturnFileKeepsTheLayout) {
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAthenaBradesco);
  ASSERT_EQ(LerRetorno(Grava("athena.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"237BRADESCO"),
                                            Linha(400).Em(1, u"9")})),
            u"OK|0");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoAthenaBradesco);
}

}  // namespace
}  // namespace tavro::teste_athena
