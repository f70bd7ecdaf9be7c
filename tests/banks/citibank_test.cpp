// Citibank as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank
// and reads a CNAB 240 return file of bank 745 with LeCedenteRetorno on, which selects the layout
// for the rest of the test. Nosso-número digit, barcode and line against the FEBRABAN checks; the
// CNAB 240 remittance compared whole; both return families read back through the exports.

#include <chrono>
#include <filesystem>

#include "banks/BancoCitiBank.h"
#include "banks/inter_cenario.h"
#include "banks/recusa_dado.h"
#include "banks/tabela_instrucoes.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_citi {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

std::u16string Cabecalho240(const char16_t* banco = u"745") {
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"CONV")
      .Em(53, u"01234").Em(59, u"000012345678").Em(71, u"9").Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2")
      .Em(144, u"20032024").Em(158, u"000042");
}

class ExportsCiti : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsCiti() {
    opcoes.LeCedenteRetorno = "True";
    EXPECT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(LerRetorno(Grava("selecao.ret", {Cabecalho240()})), u"OK|0");
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobCitiBank);
    opcoes.LeCedenteRetorno = "False";
    opcoes.LayoutRemessa = "CNAB240";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // The bank first: the beneficiary's setters fill agency and account to its sizes. Neither
    // digit of agency is required.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "";
    beneficiario.Conta = "0012345678";
    beneficiario.ContaDigito = "9";
    beneficiario.CodigoCedente = "CITI-COD-1";
    beneficiario.Modalidade = "1";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsCiti() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  }
  TZuvoBancoCitiBank& Citi() { return static_cast<TZuvoBancoCitiBank&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

TEST_F(ExportsCiti, NossoNumeroDigitBarcodeAndPrintedFields) {
  // Weights 2 to 9 from the right, modulo 11; remainders 0 and 1 give 0. By hand.
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;
  } casos[] = {
      {"0", u"0"},            // remainder 0: 00000000000-0
      {"1", u"9"},            // 1x2: remainder 2
      {"5", u"1"},            // 5x2 = 10: remainder 10
      {"6", u"0"},            // 6x2 = 12: remainder 1
      {"123", u"6"},          // 6 + 6 + 4 = 16: remainder 5
      {"12345678901", u"0"},  // 254: remainder 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Carteira = "112";
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 11, u'0');
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The bank's ten-digit account with its check digit, 0123456789, from its second digit: the
    // account the beneficiary field prints, 12345678-9.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"745", 123456, 2024y / April / 10),
              u"3" u"112" u"123456789" + nosso + c.digito);
    EXPECT_EQ(d[7], u"01234/000012345678-9");
    EXPECT_EQ(d[8], nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do CITIBANK");

  // An account that with its digit has more than ten significant digits is refused, not cut; so is
  // one without its digit, which would shift the account by one place.
  Boleto().Cedente().SetConta(u"1234567890");
  EXPECT_EQ(Erro([&] { Citi().MontarCodigoBarras(Titulo(0)); }),
            u"Conta: o valor 001234567890 não cabe no código de barras (9 dígitos)");
  Boleto().Cedente().SetConta(u"123456789");
  Boleto().Cedente().SetContaDigito({});
  EXPECT_EQ(Erro([&] { Citi().MontarCodigoBarras(Titulo(0)); }),
            u"Dígito da conta: o valor não foi informado e não pode faltar no código de barras");
  // The printed field shows what the host typed.
  Boleto().Cedente().SetConta(u"1234567890");
  Boleto().Cedente().SetAgenciaDigito(u"7");
  Boleto().Cedente().SetContaDigito({});
  EXPECT_EQ(Citi().MontarCampoCodigoCedente(Titulo(0)), u"01234-7/001234567890");
}

TEST_F(ExportsCiti, Cnab240RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "citi.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "12345678901";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "dmi";
  completo.Aceite = "atSim";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.DataMulta = "11/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "01/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "20/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t2.SetValorIOF(Currency::FromCents(99));
  t2.SetDataBaixa(EncodeDate(2024, 4, 25));
  t2.Sacado().SacadoAvalista().SetCNPJCPF(u"12345678901");
  t2.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pFisica);
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "citi.rem");
  ASSERT_EQ(l.size(), 8u);

  EXPECT_EQ(l[0], Registro()(1, 3, u"745")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181").A(33, 52, u"CITI-COD-1")(53, 57, u"00000").Brancos(58, 58)(
                      59, 70, u"000012345678").Brancos(71, 71).Brancos(72, 72).A(73, 102, u"Empresa Teste Ltda")
                      .A(103, 132, u"CITIBANK").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
                      152, 157, u"102030")(158, 163, u"000005")(164, 166, u"040")(167, 171, u"01600")
                      .Brancos(172, 191).Brancos(192, 211).Brancos(212, 240).Texto());
  EXPECT_EQ(l[1], Registro()(1, 3, u"745")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"030").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")
                      .A(34, 53, u"CITI-COD-1")(54, 58, u"00000").Brancos(59, 59)(60, 71, u"000012345678")
                      .Brancos(72, 72).Brancos(73, 73).A(74, 103, u"Empresa Teste Ltda").Brancos(104, 143)
                      .Brancos(144, 183)(184, 191, u"00000000")(192, 199, u"15032024")(200, 207, u"00000000")
                      .Brancos(208, 240).Texto());

  auto abre = [](const char16_t* seq, const char16_t* letra, const char16_t* movimento) {
    Registro r;
    r(1, 3, u"745")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, movimento);
    return r;
  };
  EXPECT_EQ(l[2], abre(u"00001", u"P", u"01")(18, 22, u"00000").Brancos(23, 23)(24, 35, u"000012345678")
                      .Brancos(36, 36).Brancos(37, 37)(38, 49, u"000000000019").Brancos(50, 57)(58, 58, u"1")(
                      59, 59, u"1").Brancos(60, 60)(61, 61, u"2").Brancos(62, 62).A(63, 72, u"NF-1")
                      .Brancos(73, 77)(78, 85, u"10042024")(86, 100, u"000000000010000")(101, 105, u"00000")
                      .Brancos(106, 106)(107, 108, u"03")(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"3")(
                      119, 126, u"00000000").Zeros(127, 141)(142, 142, u"0")(143, 150, u"00000000")
                      .Zeros(151, 165).Zeros(166, 180).Zeros(181, 195).A(196, 220, u"NF-1")(221, 221, u"3")(
                      222, 223, u"00")(224, 224, u"2").Brancos(225, 227)(228, 229, u"09").Zeros(230, 239)
                      .Brancos(240, 240).Texto());
  EXPECT_EQ(l[3], abre(u"00002", u"Q", u"01")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A, 10").A(114, 128, u"Centro")(129, 133, u"01310")(134, 136, u"100")
                      .A(137, 151, u"Sao Paulo")(152, 153, u"SP")(154, 154, u"0")(155, 169, u"000000000000000")
                      .Brancos(170, 209)(210, 212, u"000")(213, 215, u"000")(216, 218, u"000").Brancos(219, 232)
                      .Brancos(233, 240).Texto());
  // Protest 10 days after the due date, write-off 15 days after it (C029: its days); interest from
  // its date, discount up to its date. Without interest or discount, "3" and "0": no code announces
  // a charge the title does not carry.
  EXPECT_EQ(l[4], abre(u"00003", u"P", u"09")(18, 22, u"00000").Brancos(23, 23)(24, 35, u"000012345678")
                      .Brancos(36, 36).Brancos(37, 37)(38, 49, u"123456789010").Brancos(50, 57)(58, 58, u"1")(
                      59, 59, u"1").Brancos(60, 60)(61, 61, u"2").Brancos(62, 62).A(63, 72, u"DOC-2")
                      .Brancos(73, 77)(78, 85, u"10042024")(86, 100, u"000000000025050")(101, 105, u"00000")
                      .Brancos(106, 106)(107, 108, u"03")(109, 109, u"A")(110, 117, u"02032024")(118, 118, u"1")(
                      119, 126, u"11042024")(127, 141, u"000000000000015")(142, 142, u"1")(143, 150, u"01042024")(
                      151, 165, u"000000000000123")(166, 180, u"000000000000099")(181, 195, u"000000000000050")
                      .A(196, 220, u"DOC-2")(221, 221, u"1")(222, 223, u"10")(224, 224, u"1")(225, 227, u"015")(
                      228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  EXPECT_EQ(l[5], abre(u"00004", u"Q", u"09")(18, 18, u"2")(19, 33, u"011222333000181")
                      .A(34, 73, u"Empresa Pagadora").A(74, 113, u"Av Brasil, 500").A(114, 128, u"Jardim")(
                      129, 133, u"20040")(134, 136, u"020").A(137, 151, u"Rio de Janeiro")(152, 153, u"RJ")(
                      154, 154, u"1")(155, 169, u"000012345678901").A(170, 209, u"Avalista Um")(210, 212, u"000")(
                      213, 215, u"000")(216, 218, u"000").Brancos(219, 232).Brancos(233, 240).Texto());
  EXPECT_EQ(l[6], Registro()(1, 3, u"745")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000006")(
                      24, 29, u"000002")(30, 46, u"00000000000035050").Zeros(47, 52).Zeros(53, 69).Zeros(70, 75)
                      .Zeros(76, 92).Zeros(93, 98).Zeros(99, 115).Brancos(116, 123).Brancos(124, 240).Texto());
  EXPECT_EQ(l[7], Registro()(1, 3, u"745")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000008")(30, 35, u"000000").Brancos(36, 240).Texto());

  // The next remittance carries only its own title's total.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  opcoes.NomeArqRemessa = "citi2.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(6), u"OK");
  const auto l2 = teste::LinhasCrLf(dir_ / "citi2.rem");
  ASSERT_EQ(l2.size(), 6u);
  EXPECT_EQ(teste_inter::ExportsBancoDigital::Cortado(l2[4], 18, 46), u"000004" u"000001" u"00000000000010000");
  EXPECT_EQ(teste_inter::ExportsBancoDigital::Cortado(l2[5], 18, 29), u"000001" u"000006");
}

// C026 and C027 beside each movement: the protest the title carries beside its registration and a
// protest instruction, none ("3", "00") beside a write-off or a stay of the protest, whatever the
// title was registered with; a protest instruction without its days is refused naming them.
TEST_F(ExportsCiti, TheProtestEachMovementAsks) {
  opcoes.NomeArqRemessa = "protesto.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.DataProtesto = "20/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  for (const auto& [tipo, campos] : {std::pair{toRemessaRegistrar, u"01" u"110"}, std::pair{toRemessaProtestar, u"09" u"110"},
                                     std::pair{toRemessaBaixar, u"02" u"300"},
                                     std::pair{toRemessaSustarProtesto, u"11" u"300"}}) {
    Titulo(0).OcorrenciaOriginal().SetTipo(tipo);
    ASSERT_EQ(GerarRemessa(1), u"OK");
    const auto l = teste::LinhasCrLf(dir_ / "protesto.rem");
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[2].substr(15, 2) + l[2].substr(220, 3), campos) << ToUtf8(EnumName(tipo));
  }
  Titulo(0).SetDataProtesto(0);
  Titulo(0).OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  EXPECT_EQ(GerarRemessa(1),
            u"A instrução toRemessaProtestar leva ao CITIBANK os dias de protesto (posições 221 a 223 do segmento P), e "
            u"o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)");
}

TEST_F(ExportsCiti, RemittanceRefusalsLeaveNoFile) {
  opcoes.NomeArqRemessa = "recusa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Segments P and Q have no place for a fine: the title is refused where it enters, with the
  // remittance's words, and by the remittance of a C++ host's title.
  Host::Titulo t;
  t.PercentualMulta = 20000;
  const std::u16string semMulta =
      u"O CITIBANK não recebe multa na remessa CNAB 240: os segmentos P e Q não têm campo para ela";
  EXPECT_EQ(NovoTitulo(t), semMulta);
  t.PercentualMulta = 0;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Titulo(0).SetPercentualMulta(2);
  EXPECT_EQ(GerarRemessa(1), semMulta);
  Titulo(0).SetPercentualMulta(0);
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pOutras);
  EXPECT_EQ(GerarRemessa(1), u"CITIBANK: o tipo de inscrição do cedente deve ser pessoa física ou jurídica");
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoReemite);
  EXPECT_EQ(GerarRemessa(1),
            u"CITIBANK: a emissão do boleto deve ser do cliente (tbCliEmite) ou do banco (tbBancoEmite)");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  Titulo(0).SetDataProtesto(Titulo(0).Vencimento() + 120);
  EXPECT_EQ(GerarRemessa(1), u"Protesto em 120 dias após o vencimento: o CITIBANK aceita no máximo 99 dias");
  Titulo(0).SetDataProtesto(0);

  // No CNAB 400 title records.
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"O CITIBANK não tem registros de título no CNAB 400: gere a remessa em CNAB 240");
  // Nor any instruction: a host's instruction is refused saying so, not over an empty list.
  Host::Titulo instrucao;
  instrucao.OcorrenciaOriginal = "toRemessaBaixar";
  EXPECT_EQ(NovoTitulo(instrucao),
            u"Ocorrência original (pOcorrenciaOriginal) \"toRemessaBaixar\": o CITIBANK não recebe a instrução "
            u"toRemessaBaixar no arquivo de remessa CNAB 400; o banco não recebe instrução alguma nesse arquivo");

  // Required data: the digits may be missing, agency and name may not.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().Cedente().SetAgencia({});
  EXPECT_EQ(GerarRemessa(1), u"Agência do cedente (pAgencia) não informada");
  Boleto().Cedente().SetNomeCedente({});
  EXPECT_EQ(GerarRemessa(1), u"Nome do cedente (pNome) não informado");
  EXPECT_FALSE(fs::exists(dir_ / "recusa.rem"));
}

TEST_F(ExportsCiti, ReturnsOfBothFamiliesKeepTheBanksCodes) {
  const auto arquivo = Grava(
      "citi.ret",
      {Cabecalho240(), Linha(240).Em(1, u"74500011T01"),
       // The nosso número and its digit where segment P gives them; no wallet travels.
       Linha(240).Em(1, u"7450001300001T 06").Em(38, u"000000001236").Em(58, u"1")
           .Em(59, u"DOC-240").Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-240")
           .Em(199, u"000000000000275").Em(214, u"03"),
       Linha(240).Em(1, u"7450001300002U 06").Em(18, u"000000000000321").Em(78, u"000000000122546")
           .Em(138, u"12042024").Em(146, u"13042024")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|1");
  auto d = Dados(0);
  EXPECT_EQ(d[1], u"00000000123");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1225,46");
  // Without a wallet the title has no barcode rather than another title's.
  EXPECT_EQ(d[9], u"");
  EXPECT_EQ(d[5], u"");
  // The bank's layout names 06 a settlement.
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[15], u"13/04/2024");
  EXPECT_EQ(d[17], u"2,75");
  // The bank's motives have no texts.
  EXPECT_EQ(Titulo(0).MotivoRejeicaoComando().Text(), u"03\r\n");
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando().Text(), u"\r\n");

  // The layout's own refusal of another bank's file.
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList linhas;
  linhas.Add(Cabecalho240(u"341"));
  EXPECT_EQ(Erro([&] { Citi().LerRetorno240(linhas); }), u"outro.retnão é um arquivo de retorno do CITIBANK");

  // The CNAB 400 return as the bank's manual has it, the beneficiary taken from the file: the
  // "Número Bancário" at 065/076 (its check digit last), blanks at 077/082 and 280/295, the bank's
  // codes and, at 302/321, its motives.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto detalhe400 = [](const char16_t* ocorrencia, const char16_t* motivos) {
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"112").Em(26, u"0123").Em(38, u"SEU-400")
        .Em(63, u"02" u"000000001241").Em(109, ocorrencia).Em(117, u"DOC-400").Em(147, u"100424")
        .Em(153, u"0000000012345").Em(254, u"0000000012300").Em(296, u"150424").Em(302, motivos);
  };
  const auto arquivo400 = Grava(
      "citi400.ret",
      {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000004567").Em(47, u"EMPRESA 400")
           .Em(77, u"745").Em(95, u"200324").Em(109, u"00043"),
       detalhe400(u"02", u""), detalhe400(u"03", u"2100X3"), detalhe400(u"06", u"0438"),
       detalhe400(u"90", u"02"), detalhe400(u"45", u"09"), Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo400), u"OK|5");
  d = Dados(0);
  EXPECT_EQ(d[1], u"00000000124");
  EXPECT_EQ(d[3], u"123,45");
  EXPECT_EQ(d[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(d[11], u"02-Entrada confirmada");
  EXPECT_EQ(Titulo(0).MotivoRejeicaoComando().Count(), 0);
  d = Dados(1);
  EXPECT_EQ(d[11], u"03-Transação rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"21\r\nX3\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"21-Espécie de Título Inválida\r\nX3-Pedido de negativação na Serasa não aceito para o título\r\n");
  d = Dados(2);
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação/pagamento");
  EXPECT_EQ(d[4], u"123");
  EXPECT_EQ(d[15], u"15/04/2024");
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(),
            u"04-Compensação Eletrônica (CEL)\r\n38-Liquidação Interbancária STR\r\n");
  // 90 names none of the component's kinds: its own words, its motives those of the CIP.
  d = Dados(3);
  EXPECT_EQ(Titulo(3).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(d[11], u"90-Movimentação CIP");
  EXPECT_EQ(d[12], u"90");
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(), u"02-Recusado pelo Sacado\r\n");
  // A code the manual does not list keeps its own, its motives read as the rejections'.
  d = Dados(4);
  EXPECT_EQ(d[11], u"45-Outras Ocorrências");
  EXPECT_EQ(d[12], u"45");
  EXPECT_EQ(Titulo(4).DescricaoMotivoRejeicaoComando().Text(), u"09-Nosso Número duplicado\r\n");
  EXPECT_EQ(Boleto().NumeroArquivo(), 43);
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"EMPRESA 400");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobCitiBank);
}

// The account digit the bank does not require of its records is half of the barcode's account: left
// blank, the free field took the account shifted by one place, and the title data, the print and the
// remittance all answered OK. Every call refuses a blank, lettered or long account or digit now.
class DadosDoCedenteCiti : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteCiti, BlankLetteredOrLongAccountIsRefusedEverywhere) {
  using B = Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Conta = "12345678";
  bom.cedente.ContaDigito = "9";
  EsperaRecusas(TZuvoTipoCobranca::cobCitiBank, bom,
                {{"account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"account digit X", &B::ContaDigito, "X", u"Dígito da conta"},
                 {"account digit of two", &B::ContaDigito, "12", u"Dígito da conta"},
                 {"account with a letter", &B::Conta, "1234A678", u"Conta"},
                 {"account of ten digits", &B::Conta, "1234567890", u"Conta"}});
}

// The movement codes segment P has always written (no manual of the bank's CNAB 240 collection is
// kept), FEBRABAN's C004 ones; the layout has no CNAB 400 records.
TEST(TabelasCiti, RemittanceCodes) {
  const teste::LinhaInstrucao tabela[] = {
      {toRemessaRegistrar, 1, 0},    {toRemessaBaixar, 2, 0},   {toRemessaConcederAbatimento, 4, 0},
      {toRemessaAlterarVencimento, 6, 0}, {toRemessaConcederDesconto, 7, 0}, {toRemessaProtestar, 9, 0},
      {toRemessaSustarProtesto, 11, 0}, {toRemessaSustarProtestoManterCarteira, 11, 0},
  };
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobCitiBank);
  teste::ConfereInstrucoesLinhaALinha(boleto, tabela);
}

}  // namespace
}  // namespace tavro::teste_citi
