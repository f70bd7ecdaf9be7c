// Banco da Amazônia as a host reaches it: BOL_Banco cannot choose it, so every test starts on
// another bank and reads a CNAB 240 return file of bank 003 with LeCedenteRetorno on, which selects
// the layout for the rest of the test. Nosso número and its digit, barcode and line against the
// FEBRABAN checks, the CNAB 240 remittance compared whole, the CNAB 400 remittance refused, the
// CNAB 240 return and both CNAB 400 returns read back, and the code tables row by row.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "banks/BancoAmazonia.h"
#include "banks/inter_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "banks/recusa_dado.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_amazonia {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
// A text right-aligned in a field of `n`, blanks before it.
inline std::u16string D(std::u16string_view texto, int n) { return PadLeft(texto, n); }

std::vector<std::u16string> Registros(const std::u16string& texto) {
  std::vector<std::u16string> r;
  size_t ini = 0;
  for (size_t fim; (fim = texto.find(u"\r\n", ini)) != std::u16string::npos; ini = fim + 2)
    r.push_back(texto.substr(ini, fim - ini));
  r.push_back(texto.substr(ini));
  return r;
}

// The header of a CNAB 240 return file of the bank.
std::u16string Cabecalho240(const char16_t* banco = u"003", const char16_t* convenio = u"00000000000000001234") {
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, u"11222333000181").Em(33, convenio)
      .Em(53, u"00123").Em(58, u"4").Em(59, u"000001234567").Em(71, u"8").Em(73, u"EMPRESA DO ARQUIVO")
      .Em(103, u"BANCO DA AMAZONIA").Em(143, u"2").Em(144, u"20032024").Em(152, u"091500").Em(158, u"000042");
}

class ExportsAmazonia : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsAmazonia() {
    opcoes.LeCedenteRetorno = "True";
    EXPECT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(LerRetorno(Grava("selecao.ret", {Cabecalho240()})), u"OK|0");
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoDaAmazonia);
    opcoes.LeCedenteRetorno = "False";
    EXPECT_EQ(DefineBoleto(), u"OK");
    beneficiario.Agencia = "123";
    beneficiario.AgenciaDigito = "4";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "8";
    beneficiario.Convenio = "1234";
    beneficiario.CodigoCedente = "12345";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsAmazonia() override {
    Boleto().SetHomologacao(false);
    Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
  }
  static TZuvoBancoAmazonia& Amazonia() {
    return static_cast<TZuvoBancoAmazonia&>(Boleto().Banco().BancoClass());
  }
  static TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  void Convenio(const char* convenio) {
    beneficiario.Convenio = convenio;
    ASSERT_EQ(DefineCedente(), u"OK");
  }
  static void Familia(TZuvoLayoutRemessa f) { Boleto().SetLayoutRemessa(f); }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsAmazonia, NossoNumeroDigitBarcodeAndPrintedFields) {
  // Digits by hand: positions 1 to 11 of the 16-digit number, weights 7 8 9 2 3 4 5 6 7 8 9.
  struct Caso {
    const char* nossoNumero;
    const char16_t *armazenado, *digito;
  } casos[] = {
      {"123", u"0000000000000123", u"0"},                // the worked example: nothing in 1 to 11
      {"1000000", u"0000000001000000", u"3"},            // 1 x 8: 11 - 8
      {"6000000000000", u"0006000000000000", u"X"},      // 6 x 2 = 12: remainder 1
      {"1002000000000000", u"1002000000000000", u"0"},   // 7 + 2 x 2 = 11: remainder 0
      {"1234567890100000", u"1234567890100000", u"1"},   // 252: remainder 10
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = "17";
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"003", 123456, 2024y / April / 10),
              std::u16string(u"123" u"4" u"1234") + c.armazenado + u"8");
    EXPECT_EQ(d[7], u"123-4 / 1234567-8");
    EXPECT_EQ(d[8], std::u16string(c.armazenado) + u"." + c.digito);
  }

  // Wallet 001: twenty digits, no check digit printed, the due date in the free field.
  Host::Titulo propria;
  propria.Carteira = "1";
  propria.NossoNumero = "12345";
  propria.Vencimento = "10/04/2024";
  propria.DataMoraJuros = propria.DataMulta = "11/04/2024";
  propria.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(propria), u"OK");
  auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  EXPECT_EQ(Titulo(5).Carteira(), u"001");
  EXPECT_EQ(d[8], u"00000000000000012345");
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"003", 123456, 2024y / April / 10),
            u"123" u"4" u"0012345" u"100424" u"00000000");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Banco da Amazônia");

  // Agreements of five or more characters: ten digits, no check digit printed.
  Convenio("123456");
  Host::Titulo longo;
  longo.Carteira = "17";
  longo.NossoNumero = "12345678901";
  EXPECT_EQ(NovoTitulo(longo), u"Tamanho Máximo do Nosso Número é: 10");
  longo.NossoNumero = "1234567890";
  ASSERT_EQ(NovoTitulo(longo), u"OK");
  d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  EXPECT_EQ(d[8], u"1234567890");
  // A longer agreement enters the free field as its leftmost four digits, as the bank's does.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"003", 10000, 2024y / March / 10),
            u"123" u"4" u"1234" u"0000001234567890" u"8");

  // A title stored for a four-character agreement keeps its number when the agreement grows, or
  // is refused: never cut to another title.
  Convenio("1234");
  Titulo(0).SetNossoNumero(u"12345678901");
  Titulo(1).SetNossoNumero(u"0000000000000123");
  Convenio("12345");
  EXPECT_EQ(Erro([&] { Amazonia().MontarCampoNossoNumero(Titulo(0)); }), u"Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(Amazonia().MontarCampoNossoNumero(Titulo(1)), u"0000000123");
}

TEST_F(ExportsAmazonia, AgreementIsRequired) {
  Convenio("");
  const std::u16string mensagem = u"Banco da Amazonia requer que o número do convênio seja informado.";
  EXPECT_EQ(NovoTitulo(Host::Titulo{}), mensagem);
  Convenio("1234");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Convenio("");
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "sem.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), mensagem);
  EXPECT_FALSE(fs::exists(dir_ / "sem.rem"));
}

TEST_F(ExportsAmazonia, RemittanceFileName) {
  opcoes.NomeArqRemessa = "";
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string fixo = FromUtf8(dir_.string()) + u"/VAN_AMZ202403150000012345_CNAB240REM";
  EXPECT_EQ(Amazonia().CalcularNomeArquivoRemessa(), fixo + u".001");
  std::ofstream(dir_ / "VAN_AMZ202403150000012345_CNAB240REM.001") << "x";
  std::ofstream(dir_ / "VAN_AMZ202403150000012345_CNAB240REM.002") << "x";
  EXPECT_EQ(Amazonia().CalcularNomeArquivoRemessa(), fixo + u".003");
  // Through the exports the file takes that name.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  EXPECT_TRUE(fs::exists(dir_ / "VAN_AMZ202403150000012345_CNAB240REM.003"));

  // A long code keeps its first ten characters; the CNAB 400 family names itself.
  Familia(TZuvoLayoutRemessa::c400);
  Boleto().Cedente().SetCodigoCedente(u"123456789012");
  EXPECT_EQ(Amazonia().CalcularNomeArquivoRemessa(),
            FromUtf8(dir_.string()) + u"/VAN_AMZ202403151234567890_CNAB400REM.001");
  Boleto().SetNomeArqRemessa(u"dado.rem");
  EXPECT_EQ(Amazonia().CalcularNomeArquivoRemessa(), FromUtf8(dir_.string()) + u"/dado.rem");
}

// --- Remittance ----------------------------------------------------------------------------------

Registro Abre(const char16_t* seq, const char16_t* letra, const char16_t* movimento) {
  Registro r;
  r(1, 3, u"003")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, movimento);
  return r;
}

TEST_F(ExportsAmazonia, Cnab240RemittanceWholeFile) {
  // The exports take Windows-1252 text.
  beneficiario.Nome = "Com\xe9rcio Amaz\xf4nia Ltda";
  ASSERT_EQ(DefineCedente(), u"OK");
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "amz240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Titulo(0).SetSeuNumero(u"SEU-1");

  Host::Titulo completo;
  completo.Carteira = "1";
  completo.NossoNumero = "12345";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "NP";
  completo.Aceite = "atSim";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "20/04/2024";
  completo.PercentualMulta = 20000;
  completo.DataMulta = "12/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Jos\xe9 Pagador";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "S\xe3o Br\xe1s";
  completo.SacadoCidade = "Bel\xe9m";
  completo.SacadoUF = "PA";
  completo.SacadoCEP = "66010-000";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaDispensarJuros);
  t2.SetSeuNumero(u"SEU-2");
  t2.SetValorIOF(Currency::FromCents(12));
  t2.SetDataBaixa(EncodeDate(2024, 4, 25));
  t2.Sacado().SetComplemento(u"Sala 2");

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "amz240.rem");
  ASSERT_EQ(l.size(), 10u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);

  EXPECT_EQ(l[0], Registro()(1, 3, u"003")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181").A(33, 52, u"1234")(53, 57, u"00123")(58, 58, u"4")(
                      59, 70, u"000001234567")(71, 71, u"8").Brancos(72, 72).A(73, 102, u"Comercio Amazonia Ltda")
                      .A(103, 132, u"BANCO DA AMAZONIA").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
                      152, 157, u"102030")(158, 163, u"000005")(164, 166, u"090")(167, 171, u"00000")
                      .Brancos(172, 191).A(192, 211, u"REMESSA-PRODUCAO").Brancos(212, 240).Texto());
  EXPECT_EQ(l[1], Registro()(1, 3, u"003")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"047").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181").A(34, 53, u"1234")(
                      54, 58, u"00123")(59, 59, u"4")(60, 71, u"000001234567")(72, 72, u"8").Brancos(73, 73)
                      .A(74, 103, u"Comercio Amazonia Ltda").Brancos(104, 183)(184, 191, u"00000005")(
                      192, 199, u"15032024")(200, 207, u"00000000").Brancos(208, 240).Texto());

  // The first title: wallet 9, nosso número 1 with digit 0, nothing optional.
  EXPECT_EQ(l[2], Abre(u"00001", u"P", u"01")(18, 22, u"00123")(23, 23, u"4")(24, 35, u"000001234567")(36, 36, u"8")
                      .Brancos(37, 37).A(38, 57, u"10")(58, 58, u"9")(59, 59, u"1")(60, 60, u"1")(61, 62, u"22")
                      .A(63, 77, u"NF-1")(78, 85, u"10032024")(86, 100, u"000000000010000")(101, 105, u"00123")(
                      106, 106, u"4")(107, 108, u"02")(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"3")
                      .Zeros(119, 126).Zeros(127, 141)(142, 142, u"0").Zeros(143, 150).Zeros(151, 165)
                      .Zeros(166, 180).Zeros(181, 195).A(196, 220, u"SEU-1")(221, 221, u"3")(222, 223, u"00")(
                      224, 224, u"2")(225, 227, u"000")(228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  EXPECT_EQ(l[3], Abre(u"00002", u"Q", u"01")(18, 18, u"1")(19, 33, u"000011144477735")
                      (34, 73, D(u"Pagador Teste", 40))(74, 113, D(u"Rua A 10 ", 40))(114, 128, D(u"Centro", 15))(
                      129, 136, u"01310100")(137, 151, D(u"Sao Paulo", 15))(152, 153, u"SP").Zeros(154, 169)
                      .Brancos(170, 209)(210, 212, u"000").Brancos(213, 240).Texto());
  EXPECT_EQ(l[4], Abre(u"00003", u"R", u"01").Zeros(18, 65)(66, 66, u"0").Zeros(67, 74).Zeros(75, 89)
                      .Brancos(90, 199).Zeros(200, 231).Brancos(232, 240).Texto());

  // The second: wallet 001 (twenty digits, no check digit), every optional field.
  EXPECT_EQ(l[5], Abre(u"00004", u"P", u"31")(18, 22, u"00123")(23, 23, u"4")(24, 35, u"000001234567")(36, 36, u"8")
                      .Brancos(37, 37).A(38, 57, u"12345")(58, 58, u"1")(59, 59, u"1")(60, 60, u"1")(61, 62, u"22")
                      .A(63, 77, u"DOC-2")(78, 85, u"10042024")(86, 100, u"000000000025050")(101, 105, u"00123")(
                      106, 106, u"4")(107, 108, u"12")(109, 109, u"A")(110, 117, u"02032024")(118, 118, u"1")(
                      119, 126, u"11042024")(127, 141, u"000000000000015")(142, 142, u"1")(143, 150, u"05042024")(
                      151, 165, u"000000000000123")(166, 180, u"000000000000012")(181, 195, u"000000000000050")
                      .A(196, 220, u"SEU-2")(221, 221, u"1")(222, 223, u"10")(224, 224, u"3")(225, 227, u"015")(
                      228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  EXPECT_EQ(l[6], Abre(u"00005", u"Q", u"31")(18, 18, u"2")(19, 33, u"011222333000181")
                      (34, 73, D(u"Jose Pagador", 40))(74, 113, D(u"Av Brasil 500 Sala 2", 40))
                      (114, 128, D(u"Sao Bras", 15))(129, 136, u"66010000")(137, 151, D(u"Belem", 15))(
                      152, 153, u"PA").Zeros(154, 169).Brancos(170, 209)(210, 212, u"000").Brancos(213, 240)
                      .Texto());
  // The fine's own date, not the interest's.
  EXPECT_EQ(l[7], Abre(u"00006", u"R", u"31").Zeros(18, 65)(66, 66, u"2")(67, 74, u"12042024")(
                      75, 89, u"000000000000200").Brancos(90, 199).Zeros(200, 231).Brancos(232, 240).Texto());

  // The batch trailer counts the two titles and their total (R$ 100,00 + R$ 250,50).
  EXPECT_EQ(l[8], Registro()(1, 3, u"003")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(
                      24, 29, u"000002")(30, 46, u"00000000000035050").Zeros(47, 115).Brancos(116, 240).Texto());
  // FEBRABAN's count of accounts to reconcile is numeric: zeros, not the Part's blanks.
  EXPECT_EQ(l[9], Registro()(1, 3, u"003")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000010")(30, 35, u"000000").Brancos(36, 240).Texto());

  // The species codes are the records': the titles keep the host's.
  EXPECT_EQ(Titulo(0).EspecieDoc(), u"DM");
  EXPECT_EQ(t2.EspecieDoc(), u"NP");
  ASSERT_EQ(GerarRemessa(6), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "amz240.rem")[2].substr(106, 2), u"02");
}

TEST_F(ExportsAmazonia, Cnab240FieldRules) {
  Familia(TZuvoLayoutRemessa::c240);
  Host::Titulo base;
  base.Carteira = "17";
  base.NossoNumero = "123";
  base.Vencimento = "10/04/2024";
  base.DataMoraJuros = base.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(base), u"OK");
  TZuvoTitulo& t = Titulo(0);
  auto segmento = [&](int i) { return Registros(Amazonia().GerarRegistroTransacao240(t))[static_cast<size_t>(i)]; };
  // The worked example: agreement 1234, wallet 017, nosso número 123.
  EXPECT_EQ(segmento(0).substr(37, 21), A(u"1230", 20) + u"1");

  struct Protesto {
    TDateTime data;
    const char16_t* campos;  // 221 to 224
  } protestos[] = {
      // Calendar days, as the title counts them, however few; no write-off without its date.
      {EncodeDate(2024, 4, 20), u"1102"},
      {EncodeDate(2024, 4, 13), u"1032"},
      {EncodeDate(2024, 4, 15), u"1052"},
      {0, u"3002"},
      {EncodeDate(2024, 4, 5), u"3002"},
  };
  for (const Protesto& p : protestos) {
    t.SetDataProtesto(p.data);
    EXPECT_EQ(segmento(0).substr(220, 4), p.campos) << p.data;
  }
  // Write-off after the due date with a protest: "1", not "2".
  t.SetDataProtesto(EncodeDate(2024, 4, 20));
  t.SetDataBaixa(EncodeDate(2024, 4, 12));
  EXPECT_EQ(segmento(0).substr(220, 7), u"1101002");
  t.SetDataProtesto(EncodeDate(2024, 9, 1));
  EXPECT_EQ(Erro([&] { segmento(0); }),
            u"Dias de protesto: o valor 144 não cabe nas posições 222 a 223 do registro (2 dígitos)");
  t.SetDataProtesto(0);
  t.SetDataBaixa(0);

  // Bank-numbered wallets issued by the bank without a number send zeros.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  t.SetNossoNumero(u"0");
  EXPECT_EQ(segmento(0).substr(37, 20), A(u"0", 20));
  EXPECT_EQ(segmento(0).substr(60, 2), u"11");
  t.SetCarteira(u"9");
  EXPECT_EQ(segmento(0).substr(37, 20), A(u"00", 20));
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoPreEmite);
  EXPECT_EQ(Erro([&] { segmento(0); }),
            u"Banco da Amazônia: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);

  // A seven-character agreement sends no check digit.
  Boleto().Cedente().SetConvenio(u"1234567");
  t.SetNossoNumero(u"123");
  EXPECT_EQ(segmento(0).substr(37, 20), A(u"123", 20));

  // Movement codes.
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> movimentos[] = {
      {toRemessaBaixar, u"02"}, {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"}, {toRemessaConcederDesconto, u"07"}, {toRemessaCancelarDesconto, u"08"},
      {toRemessaProtestar, u"09"}, {toRemessaCancelarInstrucaoProtesto, u"10"},
      {toRemessaAlterarNomeEnderecoSacado, u"12"}, {toRemessaDispensarJuros, u"31"}, {toRemessaRegistrar, u"01"}};
  for (const auto& [tipo, codigo] : movimentos) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(segmento(i).substr(15, 2), codigo) << ToUtf8(EnumName(tipo));
  }
  // A kind the Part gives no code is refused, never written as a registration.
  t.OcorrenciaOriginal().SetTipo(toRemessaNaoProtestar);
  EXPECT_TRUE(Erro([&] { segmento(0); })
                  .starts_with(u"O Banco da Amazônia não recebe a instrução toRemessaNaoProtestar no arquivo de remessa "
                               u"CNAB 240"));
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);

  // Species codes, for the record only.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"02"}, {u"RC", u"17"}, {u"NP", u"12"}, {u"NS", u"16"}, {u"ND", u"19"}, {u"DS", u"04"}, {u"17", u"17"}};
  for (const auto& [especie, codigo] : especies) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(segmento(0).substr(106, 2), codigo);
    EXPECT_EQ(t.EspecieDoc(), especie);
  }
  // A kind the table does not hold is refused, where it was written as typed.
  t.SetEspecieDoc(u"XY");
  EXPECT_TRUE(Erro([&] { segmento(0); }).starts_with(u"Espécie do documento (pEspecieDoc) \"XY\""));

  // Refusals that leave the title as it was.
  t.SetEspecieDoc(u"DM");
  t.Sacado().SetCEP(u"660100001");
  EXPECT_EQ(Erro([&] { segmento(1); }), u"Banco da Amazônia: CEP do sacado inválido: 660100001");
  EXPECT_EQ(t.EspecieDoc(), u"DM");
  t.Sacado().SetCEP(u"66010-000");
  // The segment takes the fine as a rate only: a fixed R$ 2,00 of R$ 100,00 goes as 2,00 %.
  t.SetPercentualMulta(2);
  t.SetMultaValorFixo(true);
  EXPECT_EQ(segmento(2).substr(65, 1) + segmento(2).substr(74, 15), u"2" u"000000000000200");
  t.SetMultaValorFixo(false);

  // Test mode and a beneficiary with a CPF.
  Boleto().SetHomologacao(true);
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  Boleto().Cedente().SetCNPJCPF(u"123.456.789-09");
  const auto cabecalho = Registros(Amazonia().GerarRegistroHeader240(7));
  EXPECT_EQ(cabecalho[0].substr(17, 15), u"100012345678909");
  EXPECT_EQ(cabecalho[0].substr(191, 20), A(u"REMESSA-TESTE", 20));
  EXPECT_EQ(cabecalho[1].substr(17, 16), u"1000012345678909");
}

// What the exports give reaches the bank with the codes it implies: a discount without its date is a
// fixed amount up to the due date, never one granted again for every day paid early; a fine
// without interest has its own date, the day after the due date when none is given.
TEST_F(ExportsAmazonia, Cnab240CodesFollowTheTitle) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "codigos.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "123";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = "30/12/1899";
  t.ValorDesconto = 50000;
  t.DataDesconto = "30/12/1899";
  t.PercentualMulta = 20000;
  t.DataMulta = "30/12/1899";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "codigos.rem");
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[2].substr(117, 48), u"3" u"00000000" u"000000000000000" u"1" u"10042024" u"000000000000500");
  EXPECT_EQ(l[4].substr(65, 24), u"2" u"11042024" u"000000000000200");
}

// No Banco da Amazônia manual is kept: the CNAB 240 movement codes are its Part's; the layout
// writes no CNAB 400 remittance.
constexpr teste::LinhaInstrucao kInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 0},
    {toRemessaConcederAbatimento, 4, 0},
    {toRemessaCancelarAbatimento, 5, 0},
    {toRemessaAlterarVencimento, 6, 0},
    {toRemessaConcederDesconto, 7, 0},
    {toRemessaCancelarDesconto, 8, 0},
    {toRemessaProtestar, 9, 0},
    {toRemessaCancelarInstrucaoProtesto, 10, 0},
    {toRemessaAlterarNomeEnderecoSacado, 12, 0},
    {toRemessaDispensarJuros, 31, 0},
    {toRemessaAlterarOutrosDados, 31, 0},
};

TEST_F(ExportsAmazonia, InstructionCodesOfBothFamilies) { teste::ConfereInstrucoesLinhaALinha(Boleto(), kInstrucoes); }

// A protest instruction goes with its days, which segment P carries: without them it is refused where
// it enters, naming the columns, and the title is not added.
TEST_F(ExportsAmazonia, ProtestInstructionWithoutItsDaysIsRefusedWhereItEnters) {
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.OcorrenciaOriginal = "toRemessaProtestar";
  EXPECT_EQ(NovoTitulo(t), u"A instrução toRemessaProtestar leva ao Banco da Amazônia os dias de protesto (posições 221 "
                           u"a 223 do segmento P), e o título não os tem: informe a data de protesto (pDataProtesto) ou "
                           u"os dias de protesto (DiasDeProtesto)");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
}

TEST_F(ExportsAmazonia, Cnab400RemittanceIsRefused) {
  opcoes.NomeArqRemessa = "amz400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"CNAB 400 não implementado.");
  EXPECT_FALSE(fs::exists(dir_ / "amz400.rem"));
  TStringList remessa;
  EXPECT_EQ(Erro([&] { Amazonia().GerarRegistroTransacao400(Titulo(0), remessa); }), u"CNAB 400 não implementado.");
  EXPECT_EQ(Erro([&] { Amazonia().GerarRegistroTrailler400(remessa); }), u"CNAB 400 não implementado.");
  EXPECT_EQ(remessa.Count(), 0);
}

// --- CNAB 240 return ------------------------------------------------------------------------------

Linha SegmentoT(const char16_t* seq, const char16_t* ocorrencia, const char16_t* nossoNumero,
                         const char16_t* carteira, const char16_t* motivos) {
  return Linha(240).Em(1, u"0030001300").Em(9, seq).Em(14, u"T").Em(16, ocorrencia).Em(38, nossoNumero)
      .Em(58, carteira).Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-AMZ")
      .Em(199, u"000000000000250").Em(214, motivos);
}

TEST_F(ExportsAmazonia, Cnab240ReturnThroughTheExports) {
  const std::u16string t1 = SegmentoT(u"00001", u"06", u"00000000000000012345", u"1", u"04  01").Em(59, u"DOC-1");
  const std::u16string u1 = Linha(240).Em(1, u"0030001300002U 06").Em(18, u"000000000000410")
      .Em(33, u"000000000001000").Em(48, u"000000000000500").Em(63, u"000000000000012").Em(78, u"000000000124016")
      .Em(108, u"000000000000033").Em(123, u"000000000000044").Em(138, u"11042024").Em(146, u"12042024");
  const std::u16string t2 = SegmentoT(u"00003", u"03", u"1230", u"2", u"08");
  const std::u16string t3 = SegmentoT(u"00004", u"77", u"7", u"2", u"");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // No trailer: the file is read up to its last detail.
  ASSERT_EQ(LerRetorno(Grava("r240.ret", {Cabecalho240(), Linha(240).Em(1, u"00300011R01"), t1, u1, t2, t3})),
            u"OK|3");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  const TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.Convenio(), u"1234");
  EXPECT_EQ(c.Agencia(), u"123");
  EXPECT_EQ(c.AgenciaDigito(), u"4");
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_EQ(c.ContaDigito(), u"8");

  TZuvoTitulo& a = Titulo(0);
  EXPECT_EQ(a.SeuNumero(), A(u"SEU-AMZ", 25));
  EXPECT_EQ(a.Carteira(), u"001");
  EXPECT_EQ(a.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(a.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(a.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(410));
  EXPECT_EQ(a.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(a.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(124016));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(33));
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(44));
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 11));
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 12));
  // The bank groups the reasons by kind, in both families: a liquidation's are the CNAB 400 ones.
  EXPECT_EQ(a.MotivoRejeicaoComando().Text(), u"04\r\n01\r\n");
  EXPECT_EQ(a.DescricaoMotivoRejeicaoComando().Text(),
            u"04-Liquidação com cheque a compensar\r\n01-Liquidação normal\r\n");
  auto d = Dados(0);
  EXPECT_EQ(d[1], u"00000000000000012345");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06 – Liquidação");
  EXPECT_EQ(d[12], u"06");

  // A blank document number stays blank; a refusal's reasons have no text in this bank. The field
  // holds the number and its check digit 0.
  d = Dados(1);
  EXPECT_EQ(d[1], u"0000000000000123");
  EXPECT_EQ(d[2], u"");
  EXPECT_EQ(Titulo(1).Carteira(), u"002");
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(d[11], u"03 – Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"\r\n");
  // An unknown code keeps its own code.
  d = Dados(2);
  EXPECT_EQ(d[11], u"77-Outras Ocorrências");
  EXPECT_EQ(d[12], u"77");
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);

  // The layout stays selected: the next remittance is the bank's, and the barcode pads to 16.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "123";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"003", 123456, 2024y / April / 10),
            u"1234" u"1234" u"0000000000000123" u"8");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[2].substr(0, 14), u"0030001300001P");
}

// The titles the library sent read back as the same titles from the columns the remittance wrote
// them in (the bank's return carries them there): the check digit after a number of the bank's
// wallets is not part of it. Column 58 holds the wallet's first digit only, so the own wallet 001
// is told apart from the bank's 011 to 017 by the number: one whose last digit checks is of the
// bank's wallets, and which of them the file does not say.
TEST_F(ExportsAmazonia, Cnab240WhatTheWriterSentReadsBack) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "ida.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const struct {
    const char *carteira, *nossoNumero;
    const char16_t *lidoCarteira, *lidoNossoNumero;
  } casos[] = {
      {"17", "123", u"", u"0000000000000123"},
      {"17", "6000000000000", u"", u"0006000000000000"},  // check digit X
      {"2", "98765", u"002", u"0000000000098765"},
      {"1", "12345", u"001", u"00000000000000012345"},
      {"1", "12345678901234567890", u"001", u"12345678901234567890"},
  };
  for (const auto& c : casos) {
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    ASSERT_EQ(NovoTitulo(t), u"OK");
  }
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto remessa = teste::LinhasCrLf(dir_ / "ida.rem");
  std::vector<std::u16string> retorno = {Cabecalho240()};
  for (size_t i = 0; i < std::size(casos); ++i) {
    const std::u16string& p = remessa[2 + 3 * i];
    retorno.push_back(SegmentoT(IntToStrZero(static_cast<int64_t>(i) + 1, 5).c_str(), u"02",
                                p.substr(37, 20).c_str(), p.substr(57, 1).c_str(), u""));
  }
  ASSERT_EQ(LerRetorno(Grava("volta.ret", retorno)), u"OK|5");
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nossoNumero);
    EXPECT_EQ(Titulo(static_cast<int>(i)).Carteira(), casos[i].lidoCarteira);
    EXPECT_EQ(Titulo(static_cast<int>(i)).NossoNumero(), casos[i].lidoNossoNumero);
  }
}

TEST_F(ExportsAmazonia, Cnab240ReturnSixCharacterAgreementAndFailures) {
  Convenio("123456");
  opcoes.NomeArqRetorno = "amz.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The agreement heads the field: the number is what follows it.
  const std::u16string t1 = SegmentoT(u"00001", u"02", u"12345600000000000987", u"1", u"");
  // Twenty digits for wallet 002 are more than it allows.
  const std::u16string t2 = SegmentoT(u"00002", u"02", u"00000000000000000001", u"2", u"");
  const auto amz = Grava("amz.ret", {Cabecalho240(u"003", u"123456"), t1, t2});
  EXPECT_EQ(LerRetorno(amz),
            u"Arquivo de retorno \"" + FromUtf8(amz.string()) + u"\", linha 3: Tamanho Máximo do Nosso Número é: 10");
  // The read is all or nothing: no title of the file stays.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);

  std::u16string outroDocumento = Cabecalho240();
  outroDocumento.replace(18, 14, u"99888777000106");
  EXPECT_EQ(LerRetorno(Grava("cnpj.ret", {outroDocumento})), u"CNPJ\\CPF do arquivo inválido");
  Boleto().SetNomeArqRetorno(u"amz.ret");
  TStringList outro;
  outro.Add(Cabecalho240(u"097"));
  EXPECT_EQ(Erro([&] { Amazonia().LerRetorno240(outro); }), u"amz.retnãoé um arquivo de retorno do Banco da Amazônia");
}

// --- CNAB 400 returns ----------------------------------------------------------------------------

std::u16string Cabecalho400(const char16_t* banco = u"003") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"0123").Em(31, u"4").Em(32, u"01234567")
      .Em(40, u"8").Em(41, u"123456").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(95, u"200324")
      .Em(101, u"0000042").Em(150, u"7654321");
}

// A detail with a distinct value in every field both shapes read.
Linha Detalhe400(const char16_t* tipo, const char16_t* carteira, const char16_t* ocorrencia) {
  return Linha(400).Em(1, tipo).Em(38, u"SEU-NUMERO-DA-AMAZONIA-01").Em(107, carteira).Em(109, ocorrencia)
      .Em(111, u"110424").Em(117, u"DOC-400-AB").Em(147, u"100424").Em(153, u"0000000123456").Em(176, u"120424")
      .Em(182, u"0000250").Em(189, u"0000000000033").Em(215, u"0000000000012").Em(228, u"0000000000500")
      .Em(241, u"0000000001000").Em(254, u"0000000124016").Em(267, u"0000000000410").Em(280, u"0000000000044");
}

TEST_F(ExportsAmazonia, Cnab400ReturnShortAgreement) {
  Convenio("123456");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string d1 = Detalhe400(u"1", u"01", u"06").Em(63, u"00000012345").Em(81, u"01");
  // Code 02 with a blank reason: the entry's "00".
  const std::u16string d2 = Detalhe400(u"1", u"01", u"02").Em(63, u"00000000007");
  const std::u16string d3 = Detalhe400(u"7", u"01", u"06").Em(63, u"00000000008");
  ASSERT_EQ(LerRetorno(Grava("r400.ret", {Cabecalho400(), d1, d3, d2, Linha(400).Em(1, u"9")})), u"OK|2");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  const TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.AgenciaDigito(), u"4");
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_EQ(c.CodigoCedente(), u"123456");
  EXPECT_EQ(c.Convenio(), u"123456");

  TZuvoTitulo& a = Titulo(0);
  EXPECT_EQ(a.SeuNumero(), u"SEU-NUMERO-DA-AMAZONIA-01");
  EXPECT_EQ(a.NumeroDocumento(), u"DOC-400-AB");
  EXPECT_EQ(a.Carteira(), u"001");
  EXPECT_EQ(a.NossoNumero(), u"00000000000000012345");
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 11));
  EXPECT_EQ(a.DataBaixa(), 0);
  EXPECT_EQ(a.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(a.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(a.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(124016));
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(410));
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(44));
  EXPECT_EQ(a.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(33));
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(a.CodigoLiquidacao(), u"6");
  EXPECT_EQ(a.CodigoLiquidacaoDescricao(), u"06-Liquidação Normal");
  EXPECT_EQ(a.MotivoRejeicaoComando().Text(), u"01\r\n");
  EXPECT_EQ(a.DescricaoMotivoRejeicaoComando().Text(), u"01-Liquidação normal\r\n");
  auto d = Dados(0);
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  d = Dados(1);
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(d[11], u"02-Confirmação de Entrada de Título");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"00-Por meio magnético\r\n");
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);

  // Wallet 17 takes ten digits: the bank's eleven-character field carries them zero-filled, and only
  // a number of eleven significant digits is more than the wallet allows.
  const std::u16string d4 = Detalhe400(u"1", u"17", u"06").Em(63, u"00000000123");
  ASSERT_EQ(LerRetorno(Grava("r17.ret", {Cabecalho400(), d2, d4, d1})), u"OK|3");
  EXPECT_EQ(Titulo(1).Carteira(), u"017");
  EXPECT_EQ(Titulo(1).NossoNumero(), u"0000000123");
  const std::u16string d5 = Detalhe400(u"1", u"17", u"06").Em(63, u"12345678901");
  const auto r17b = Grava("r17b.ret", {Cabecalho400(), d2, d5, d1});
  EXPECT_EQ(LerRetorno(r17b),
            u"Arquivo de retorno \"" + FromUtf8(r17b.string()) + u"\", linha 3: Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 3);  // the titles of the file read before
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);
}

// "03-Comando recusado" reads as the refused command, whose reasons the bank's table lists: the
// reason at 81-82 reaches the title with its words, where the refused entry it was read as had none.
TEST_F(ExportsAmazonia, Cnab400RefusedCommandReadsItsReason) {
  Convenio("123456");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string d = Detalhe400(u"1", u"01", u"03").Em(63, u"00000012345").Em(81, u"23");
  ASSERT_EQ(LerRetorno(Grava("r03.ret", {Cabecalho400(), d, Linha(400).Em(1, u"9")})), u"OK|1");
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
  EXPECT_EQ(Titulo(0).MotivoRejeicaoComando().Text(), u"23\r\n");
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando().Text(), u"23-Faixa nosso número excedida\r\n");
  EXPECT_EQ(Dados(0)[11], u"03-Comando recusado");
  EXPECT_EQ(Dados(0)[12], u"03");
}

TEST_F(ExportsAmazonia, Cnab400ReturnLongAgreement) {
  Convenio("7654321");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string d1 = Detalhe400(u"7", u"02", u"15").Em(71, u"0000001234").Em(87, u"09");
  const std::u16string d2 = Detalhe400(u"1", u"01", u"10").Em(71, u"0000000006").Em(87, u"46");
  const std::u16string d3 = Detalhe400(u"5", u"02", u"06").Em(71, u"0000000007");
  ASSERT_EQ(LerRetorno(Grava("r400.ret", {Cabecalho400(), d1, d3, d2})), u"OK|2");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.CodigoCedente(), u"7654321");
  EXPECT_EQ(c.Convenio(), u"7654321");
  TZuvoTitulo& a = Titulo(0);
  EXPECT_EQ(a.SeuNumero(), u"EU-NUMERO-DA-AMAZONIA-01 ");
  EXPECT_EQ(a.Carteira(), u"002");
  EXPECT_EQ(a.NossoNumero(), u"0000001234");
  EXPECT_EQ(a.NumeroDocumento(), u"DOC-400-AB");
  EXPECT_EQ(a.OcorrenciaOriginal().Tipo(), toRetornoLiquidadoEmCartorio);
  EXPECT_EQ(a.CodigoLiquidacao(), u"15");
  EXPECT_EQ(a.CodigoLiquidacaoDescricao(), u"15-Liquidação em Cartório");
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(33));
  EXPECT_EQ(a.MotivoRejeicaoComando().Count(), 0);
  TZuvoTitulo& z = Titulo(1);
  EXPECT_EQ(z.OcorrenciaOriginal().Tipo(), toRetornoBaixaSolicitada);
  EXPECT_EQ(z.NossoNumero(), u"00000000000000000006");
  EXPECT_EQ(z.MotivoRejeicaoComando().Text(), u"46\r\n");
  EXPECT_EQ(z.DescricaoMotivoRejeicaoComando().Text(), u"46-Por alteração da variação\r\n");
  EXPECT_EQ(Dados(1)[11], u"10-Baixa Solicitada");
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);

  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList outro;
  outro.Add(Cabecalho400(u"097"));
  EXPECT_EQ(Erro([&] { Amazonia().LerRetorno400(outro); }), u"outro.retnão é um arquivo de retorno do Banco da Amazônia");
  EXPECT_EQ(Amazonia().TamanhoMaximoNossoNum(), 16);
}

// --- Code tables ---------------------------------------------------------------------------------

TEST_F(ExportsAmazonia, CodeToKindRowByRow) {
  struct Linha3 {
    int codigo;
    TZuvoTipoOcorrencia c240, c400;
  } tabela[] = {
      {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado},
      // "03-Comando recusado" of CNAB 400 is the refused command, whose reasons the table lists.
      {3, toRetornoRegistroRecusado, toRetornoComandoRecusado},
      {4, toRetornoTransferenciaCarteiraEntrada, toRetornoOutrasOcorrencias},
      {5, toRetornoTransferenciaCarteiraBaixa, toRetornoLiquidadoSemRegistro},
      {6, toRetornoLiquidado, toRetornoLiquidado},
      {7, toRetornoOutrasOcorrencias, toRetornoLiquidadoPorConta},
      {8, toRetornoOutrasOcorrencias, toRetornoLiquidadoSaldoRestante},
      // "09-Baixa de Título", which the CNAB 400 table describes, is a write-off.
      {9, toRetornoBaixaAutomatica, toRetornoBaixado},
      {10, toRetornoOutrasOcorrencias, toRetornoBaixaSolicitada},
      {11, toRetornoTituloEmSer, toRetornoTituloEmSer},
      {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado},
      {15, toRetornoBaixadoFrancoPagamento, toRetornoLiquidadoEmCartorio},
      {16, toRetornoOutrasOcorrencias, toRetornoConfirmacaoAlteracaoJurosMora},
      {17, toRetornoLiquidadoSemRegistro, toRetornoOutrasOcorrencias},
      {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoDebitoEmConta},
      {21, toRetornoOutrasOcorrencias, toRetornoNomeSacadoAlterado},
      {22, toRetornoOutrasOcorrencias, toRetornoEnderecoSacadoAlterado},
      {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio},
      {24, toRetornoRetiradoDeCartorio, toRetornoProtestoSustado},
      {25, toRetornoBaixaPorProtesto, toRetornoJurosDispensados},
      {26, toRetornoInstrucaoRejeitada, toRetornoOutrasOcorrencias},
      {27, toRetornoAlteracaoUsoCedente, toRetornoOutrasOcorrencias},
      {28, toRetornoDebitoTarifas, toRetornoManutencaoTituloVencido},
      {29, toRetornoOcorrenciasDoSacado, toRetornoOutrasOcorrencias},
      {30, toRetornoAlteracaoDadosRejeitados, toRetornoOutrasOcorrencias},
      {31, toRetornoOutrasOcorrencias, toRetornoDescontoConcedido},
      {32, toRetornoOutrasOcorrencias, toRetornoDescontoCancelado},
      {33, toRetornoOutrasOcorrencias, toRetornoDescontoRetificado},
      {34, toRetornoOutrasOcorrencias, toRetornoAlterarDataDesconto},
      // "Cobrar multa" and "Dispensar multa": the fine's, not the interest's.
      {35, toRetornoOutrasOcorrencias, toRetornoConfirmacaoPedidoCobrancaMulta},
      {36, toRetornoOutrasOcorrencias, toRetornoConfirmacaoPedidoDispensaMulta},
      {37, toRetornoOutrasOcorrencias, toRetornoDispensarIndexador},
      {38, toRetornoOutrasOcorrencias, toRetornoDispensarPrazoLimiteRecebimento},
      {39, toRetornoOutrasOcorrencias, toRetornoAlterarPrazoLimiteRecebimento},
      {44, toRetornoChequeDevolvido, toRetornoChequeDevolvido},
      {46, toRetornoOutrasOcorrencias, toRetornoChequePendenteCompensacao},
      {50, toRetornoChequePendenteCompensacao, toRetornoOutrasOcorrencias},
      {72, toRetornoOutrasOcorrencias, toRetornoTipoCobrancaAlterado},
      {96, toRetornoOutrasOcorrencias, toRetornoDespesasProtesto},
      // "Despesas de Sustação de Protesto": the costs, not the stay of the protest (24).
      {97, toRetornoOutrasOcorrencias, toRetornoDespesasSustacaoProtesto},
      {98, toRetornoOutrasOcorrencias, toRetornoDebitoCustasAntecipadas},
      {1, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {18, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {99, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
  };
  for (const Linha3& l : tabela) {
    Familia(TZuvoLayoutRemessa::c240);
    EXPECT_EQ(Amazonia().CodOcorrenciaToTipo(l.codigo), l.c240) << l.codigo;
    Familia(TZuvoLayoutRemessa::c400);
    EXPECT_EQ(Amazonia().CodOcorrenciaToTipo(l.codigo), l.c400) << l.codigo;
  }
}

// The way back, row by row: the table the layout shares with CrediSIS (kept as its own copy), and
// the kinds only this layout reads answering their own codes; any other kind answers 02. The
// descriptions follow the code, a few rows typed here (the contract of the bank's answers holds
// every code's words).
TEST_F(ExportsAmazonia, KindToCodeAndDescription) {
  struct Linha {
    TZuvoTipoOcorrencia tipo;
    int c240, c400;
  } tabela[] = {
      {toRetornoAlteracaoDadosRejeitados, 30, 2},
      {toRetornoAlteracaoUsoCedente, 27, 2},
      {toRetornoBaixaAutomatica, 9, 2},
      {toRetornoBaixadoFrancoPagamento, 15, 2},
      {toRetornoBaixaPorProtesto, 25, 2},
      {toRetornoChequePendenteCompensacao, 50, 46},
      {toRetornoDebitoTarifas, 28, 2},
      {toRetornoInstrucaoRejeitada, 26, 2},
      {toRetornoLiquidadoSemRegistro, 17, 5},
      {toRetornoOcorrenciasDoSacado, 29, 2},
      {toRetornoRecebimentoInstrucaoSustarProtesto, 20, 2},
      {toRetornoRetiradoDeCartorio, 24, 2},
      {toRetornoTransferenciaCarteiraBaixa, 5, 2},
      {toRetornoTransferenciaCarteiraEntrada, 4, 2},
      {toRetornoAlterarDataDesconto, 2, 34},
      {toRetornoAlterarPrazoLimiteRecebimento, 2, 39},
      {toRetornoBaixaSolicitada, 2, 10},
      {toRetornoConfirmacaoAlteracaoJurosMora, 2, 16},
      {toRetornoDebitoCustasAntecipadas, 2, 98},
      {toRetornoDebitoEmConta, 2, 20},
      {toRetornoDescontoCancelado, 2, 32},
      {toRetornoDescontoConcedido, 2, 31},
      {toRetornoDescontoRetificado, 2, 33},
      {toRetornoDespesasProtesto, 2, 96},
      {toRetornoDespesasSustacaoProtesto, 2, 97},
      {toRetornoDispensarIndexador, 2, 37},
      {toRetornoDispensarPrazoLimiteRecebimento, 2, 38},
      {toRetornoEnderecoSacadoAlterado, 2, 22},
      {toRetornoJurosDispensados, 2, 25},
      {toRetornoLiquidadoEmCartorio, 2, 15},
      // Both answer 08; none answers 07.
      {toRetornoLiquidadoPorConta, 2, 8},
      {toRetornoLiquidadoSaldoRestante, 2, 8},
      {toRetornoManutencaoTituloVencido, 2, 28},
      {toRetornoNomeSacadoAlterado, 2, 21},
      {toRetornoProtestoSustado, 2, 24},
      {toRetornoRecebimentoInstrucaoAlterarJuros, 2, 35},
      {toRetornoRecebimentoInstrucaoDispensarJuros, 2, 36},
      {toRetornoTipoCobrancaAlterado, 2, 72},
      {toRetornoComandoRecusado, 2, 3},
      {toRetornoBaixado, 2, 9},
      {toRetornoConfirmacaoPedidoCobrancaMulta, 2, 35},
      {toRetornoConfirmacaoPedidoDispensaMulta, 2, 36},
      {toRetornoAbatimentoCancelado, 13, 13},
      {toRetornoAbatimentoConcedido, 12, 12},
      {toRetornoChequeDevolvido, 44, 44},
      {toRetornoEntradaEmCartorio, 23, 23},
      {toRetornoLiquidado, 6, 6},
      {toRetornoRecebimentoInstrucaoProtestar, 19, 19},
      {toRetornoRegistroRecusado, 3, 3},
      {toRetornoTituloEmSer, 11, 11},
      {toRetornoVencimentoAlterado, 14, 14},
  };
  for (const auto familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    Familia(familia);
    const bool c240 = familia == TZuvoLayoutRemessa::c240;
    for (int i = 0; i < 500; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      if (EnumName(tipo).empty()) continue;
      int codigo = 2;
      for (const Linha& l : tabela)
        if (l.tipo == tipo) codigo = c240 ? l.c240 : l.c400;
      ASSERT_EQ(Amazonia().TipoOcorrenciaToCod(tipo), IntToStrZero(codigo, 2)) << ToUtf8(EnumName(tipo));
      ASSERT_EQ(Amazonia().TipoOcorrenciaToDescricao(tipo), Amazonia().DescricaoDoCodigo(codigo))
          << ToUtf8(EnumName(tipo));
    }
  }
  const struct {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    const char16_t *codigo, *texto;
  } linhas[] = {
      {TZuvoLayoutRemessa::c240, toRetornoBaixaPorProtesto, u"25", u"25 – Protestado e Baixado"},
      {TZuvoLayoutRemessa::c240, toRetornoBaixaSolicitada, u"02", u"02 – Entrada confirmada"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidadoPorConta, u"08", u"08-Liquidação por Saldo"},
      {TZuvoLayoutRemessa::c400, toRetornoDespesasSustacaoProtesto, u"97", u"97-Despesas de Sustação de Protesto"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixaAutomatica, u"02", u"02-Confirmação de Entrada de Título"},
      {TZuvoLayoutRemessa::c400, toRetornoConfirmacaoPedidoCobrancaMulta, u"35", u"35-Cobrar multa"},
      {TZuvoLayoutRemessa::c400, toRetornoComandoRecusado, u"03", u"03-Comando recusado"},
  };
  for (const auto& l : linhas) {
    Familia(l.familia);
    EXPECT_EQ(Amazonia().TipoOcorrenciaToCod(l.tipo), l.codigo);
    EXPECT_EQ(Amazonia().TipoOcorrenciaToDescricao(l.tipo), l.texto);
  }
}

TEST_F(ExportsAmazonia, ReasonTextsByKind) {
  struct Motivo {
    bool c240;
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } motivos[] = {
      // Write-offs: code 15 reads by the family.
      {true, toRetornoBaixado, 0, u"00-Solicitada pelo cliente"},
      {false, toRetornoBaixaSolicitada, 14, u"14-Protestado"},
      {true, toRetornoDebitoEmConta, 15, u"15-Título Excluído"},
      {false, toRetornoBaixado, 15, u"15-Protestado"},
      {true, toRetornoBaixaSolicitada, 18, u"18-Por alteração de carteira"},
      {false, toRetornoDebitoEmConta, 19, u"19-Débito automático"},
      {true, toRetornoBaixado, 31, u"31-Liquidado anteriormente"},
      {true, toRetornoBaixado, 32, u"32-Habilitado em processo"},
      {true, toRetornoBaixado, 33, u"33-Incobrável por nosso intermédio"},
      {true, toRetornoBaixado, 34, u"34-Transferido para créditos em liquidação"},
      {false, toRetornoBaixado, 46, u"46-Por alteração da variação"},
      {false, toRetornoBaixado, 47, u"47-Por alteração da variação"},
      {false, toRetornoBaixado, 51, u"51-Acerto"},
      {false, toRetornoBaixado, 90, u"90-Baixa automática"},
      {false, toRetornoBaixado, 1, u""},
      // Rejected commands, in both families.
      {true, toRetornoComandoRecusado, 1, u"01-Identificação inválida"},
      {false, toRetornoComandoRecusado, 23, u"23-Faixa nosso número excedida"},
      {false, toRetornoComandoRecusado, 67, u"66-Título/carne rejeitado"},
      {false, toRetornoComandoRecusado, 73, u"73–Numero do controle do participante inválido"},
      {false, toRetornoComandoRecusado, 99, u"99-Outros motivos"},
      {false, toRetornoComandoRecusado, 78, u""},
      // Tariffs, in both families.
      {false, toRetornoDebitoTarifas, 1, u"01-Tarifa de Extrato de Posição"},
      {true, toRetornoDebitoTarifas, 20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      // Liquidations.
      {true, toRetornoLiquidado, 5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
      {false, toRetornoLiquidadoAposBaixaOuNaoRegistro, 1, u"01-Liquidação normal"},
      {false, toRetornoLiquidadoEmCartorio, 2, u"02-Liquidação parcial"},
      {false, toRetornoLiquidadoPorConta, 3, u"03-Liquidação por saldo"},
      {false, toRetornoLiquidadoSemRegistro, 4, u"04-Liquidação com cheque a compensar"},
      {false, toRetornoTituloPagoEmCheque, 7, u"07-Liquidação na apresentação"},
      {false, toRetornoLiquidado, 9, u"09-Liquidação em cartório"},
      {false, toRetornoLiquidado, 6, u""},
      // Ways of entry and change of collection kind.
      {true, toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
      {false, toRetornoRegistroConfirmado, 11, u"11-Por via convencional"},
      {false, toRetornoRegistroConfirmado, 16, u"16-Por alteração do código do cedente"},
      {false, toRetornoRegistroConfirmado, 17, u"17-Por alteração da variação"},
      {false, toRetornoRegistroConfirmado, 18, u"18-Por alteração de carteira"},
      {true, toRetornoTipoCobrancaAlterado, 0,
       u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
      {false, toRetornoTipoCobrancaAlterado, 52, u"52-Reembolso de título vendor ou descontado"},
      // Kinds this bank groups nowhere, though CrediSIS has texts for them.
      {true, toRetornoRegistroRecusado, 8, u""},
      {true, toRetornoBaixaAutomatica, 1, u""},
      {false, toRetornoBaixaAutomatica, 0, u""},
      {false, toRetornoLiquidadoSaldoRestante, 1, u""},
  };
  for (const Motivo& m : motivos) {
    Familia(m.c240 ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400);
    EXPECT_EQ(Amazonia().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto)
        << ToUtf8(EnumName(m.tipo)) << " " << m.codigo;
  }
}

// The agency, its digit and the agreement given blank, with a letter or too long: the barcode once
// took their digits alone or zeros ("1A3" became agency 013 and the boleto paid another agency),
// and the remittance, which records them in wider fields, wrote them. Every call refuses now.
class DadosDoCedenteAmazonia : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteAmazonia, BlankLetteredOrLongBeneficiaryDataAreRefusedEverywhere) {
  using B = Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Agencia = "123";
  bom.cedente.AgenciaDigito = "4";
  bom.cedente.Convenio = "1234";
  bom.titulo.Carteira = "17";
  EsperaRecusas(TZuvoTipoCobranca::cobBancoDaAmazonia, bom,
                {{"agency with a letter", &B::Agencia, "1A3", u"Agência"},
                 {"agency with a letter last", &B::Agencia, "12A", u"Agência"},
                 {"agency blank", &B::Agencia, "", u"Agência"},
                 {"agency digit X", &B::AgenciaDigito, "X", u"Dígito da agência"},
                 {"agency digit blank", &B::AgenciaDigito, "", u"Dígito da agência"},
                 {"agreement with a letter", &B::Convenio, "12A4", u"Convênio"},
                 {"agreement of blanks", &B::Convenio, "    ", u"Convênio"}});
}

}  // namespace
}  // namespace tavro::teste_amazonia
