// Banco Votorantim as a host reaches it: BOL_Banco cannot choose it, so every test starts on another
// bank and reads a CNAB 400 return file of bank 655 with LeCedenteRetorno on, which selects the
// layout for the rest of the test. Barcode and line against the FEBRABAN checks; the CNAB 400
// remittance compared whole; the return read back through the exports; the CNAB 240 refusals; the
// code tables row by row.

#include <chrono>
#include <filesystem>
#include <utility>

#include "banks/BancoVotorantim.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_votorantim {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// Builds the 400-position header of a return file, with Em placing text at 1-based positions. The
// defaults suit the fixture: bank 655 at 77 and the code 12345 padded to ten digits at 27. The
// tests rely on the date 200324 at 100 coming back as 20/03/2024 and on the number 000042 at 395
// coming back as 42. Other arguments give the headers that the refusal and take-over tests need.
std::u16string Cabecalho(const char16_t* banco = u"655", const char16_t* codigo = u"0000012345") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigo).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(80, u"BANCO VOTORANTIM").Em(100, u"200324").Em(395, u"000042");
}

// Leaves each test with the Votorantim layout selected and a known beneficiary already defined, so
// a test only adds titles or files. The agreement and the beneficiary code are both 12345, which
// is why 0000012345 turns up in the barcode as well as in the records.
class ExportsVotorantim : public teste_inter::ExportsBancoDigital {
 protected:
  // The order matters: the return header selects the bank first, and DefineCedente then puts the
  // fixture's own beneficiary in force. The checks are EXPECT because a gtest ASSERT returns from
  // its function, which a constructor does not allow.
  ExportsVotorantim() {
    SelecionaPeloRetorno(Cabecalho());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoVotorantim);
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "3";
    beneficiario.Conta = "123456";
    beneficiario.ContaDigito = "7";
    beneficiario.Convenio = "12345";
    beneficiario.CodigoCedente = "12345";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The cast is unchecked, so it holds only while the selected bank is Votorantim; the
  // constructor's check on TipoCobranca is what backs it.
  TZuvoBancoVotorantim& Votorantim() {
    return static_cast<TZuvoBancoVotorantim&>(Boleto().Banco().BancoClass());
  }
  // Titles are indexed from zero in the order they were added or read. Fetch the reference again
  // after the list has been emptied.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsVotorantim, NossoNumeroBarcodeAndPrintedFields) {
  // The digit is modulus 11 with weights 2 to 9 from the right, starting again at 2. For 123456789
  // that is 18+24+28+30+30+28+24+18+2 = 202, remainder 4, and 11 - 4 = 7. For 5 the sum is 10, and
  // 11 - 10 = 1. Remainders 0 and 1 would give 11 and 10, which are not single digits, so they
  // have rows of their own.
  struct Caso {
    const char* nossoNumero;
    const char16_t *impresso, *digito;  // digit by hand
  } casos[] = {
      {"123456789", u"123456789", u"7"},  // weighted sum 202: remainder 4
      {"0", u"000000000", u"1"},          // remainder 0 gives 1
      {"6", u"000000006", u"0"},          // remainder 1 gives 0
      {"5", u"000000005", u"1"},          // remainder 10
  };
  // The list is not cleared between rows, so each pass adds one more title to those already there.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    // Host amounts are in ten-thousandths: 12345600 is 1234.56, which the barcode check below
    // takes as 123456 cents.
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The expected text is the 25-digit free field of the barcode: the agreement in ten digits,
    // 500, a zero, our number in nine digits, and 00.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"655", 123456, 2024y / April / 10),
              u"0000012345" u"500" u"0" + std::u16string(c.impresso) + u"00");
    // The agency is padded to five digits and printed without its check digit. The account is
    // joined to its digit and padded to nine, so 123456 and 7 give 001234567.
    EXPECT_EQ(d[7], u"01234 / 001234567");
    EXPECT_EQ(d[8], c.impresso);
    // The printed number carries no check digit, so the digit is asked of the bank class directly.
    // The title just added is the last of the list, hence Count() - 1.
    EXPECT_EQ(Votorantim().CalcularDigitoVerificador(Titulo(Boleto().ListadeBoletos().Count() - 1)), c.digito);
  }
  // A tenth significant digit, or an agreement longer than its field, would name another title or
  // beneficiary: refused.
  TZuvoTitulo& t = Titulo(0);
  // This number is 123456789 with a 1 in front, so keeping only the last nine digits would produce
  // the barcode of the first row's title.
  t.SetNossoNumero(u"1123456789");
  EXPECT_EQ(Erro([&] { Votorantim().MontarCodigoBarras(t); }),
            u"Nosso número 1123456789 inválido para o Banco Votorantim: até 9 dígitos");
  // A valid number goes back first, so that the next refusal can only come from the agreement,
  // which has eleven digits for a ten-digit field.
  t.SetNossoNumero(u"123456789");
  Boleto().Cedente().SetConvenio(u"12345678901");
  EXPECT_EQ(Erro([&] { Votorantim().MontarCodigoBarras(t); }),
            u"Convênio 12345678901 inválido para o código de barras do Banco Votorantim: até 10 dígitos");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsVotorantim, Cnab400RemittanceWholeFile) {
  // Changes to opcoes reach the library only through DefineBoleto, so the file name is set before
  // that call.
  opcoes.NomeArqRemessa = "vot.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Sets little more than dates, so the first detail record shows what the defaults and empty
  // fields look like in the file.
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  // Fills the optional fields. The blanks around " DS ", " 6 " and the address parts are
  // deliberate: the record must carry the trimmed values.
  Host::Titulo completo;
  completo.NossoNumero = "123456789";
  completo.NumeroDocumento = "ABC";
  completo.EspecieDoc = " DS ";
  completo.Aceite = "atSim";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "11/04/2024";
  completo.DataMoraJuros = completo.DataMulta = "12/04/2024";
  // Ten-thousandths again, written to the file in cents: 2505000 becomes 25050, the interest 1500
  // becomes 15, the discount 12300 becomes 123 and the rebate 5000 becomes 50.
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.Instrucao1 = " 6 ";
  completo.Instrucao2 = "9";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = " Av Brasil ";
  completo.SacadoNumero = " 500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  // The remaining fields are set on the title object itself. Five protest days are accepted
  // although both instruction fields are taken, because one of them already is the protest
  // instruction 06.
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento);
  t2.SetValorIOF(Currency::FromCents(77));
  t2.SetDiasDeProtesto(5);
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");
  ASSERT_EQ(GerarRemessa(7), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "vot.rem");
  // Header, two details and trailer. This is an ASSERT because the records are indexed below.
  ASSERT_EQ(l.size(), 4u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  // The header is upper-cased, the details are not.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").Brancos(27, 46)
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"655").A(80, 99, u"BANCO VOTORANTIM S/A")(
                      100, 105, u"150324").Brancos(106, 389)(390, 391, u"CL")(392, 394, u"007")(395, 400, u"000001")
                      .Texto());
  // Positions 1 to 37 describe the beneficiary and are the same in both details. The parameter is
  // a non-const reference, so each call needs a named Registro, and using one per record keeps
  // their columns apart.
  auto detalhe = [](Registro& r) {
    return r(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 19, u"00")(20, 29, u"0000012345").Brancos(30, 37);
  };
  // The title's own reference is right-aligned in 25 positions (21 blanks and NF-1), while the
  // document number is padded with zeros to ten (000000NF-1). Without a discount the discount date
  // is zeros, not blanks, and 369 to 374 repeat the due date.
  Registro r1;
  EXPECT_EQ(l[1], detalhe(r1)(38, 62, std::u16string(21, u' ') + u"NF-1")(63, 72, u"0000000001")(73, 75, u"009")(
                      76, 77, u"01")(78, 87, u"000000NF-1")(88, 93, u"100424")(94, 106, u"0000000010000")(
                      107, 109, u"655")(110, 114, u"01234")(115, 116, u"01")(117, 117, u"N")(118, 123, u"010324")(
                      124, 125, u"00")(126, 127, u"00").Brancos(128, 137).Zeros(138, 150)(151, 156, u"000000")
                      .Zeros(157, 169).Zeros(170, 182).Zeros(183, 195)(196, 197, u"01")(198, 211, u"00011144477735")
                      .A(212, 251, u"Pagador Teste").A(252, 288, u"Rua A 10").Brancos(289, 291).A(292, 303, u"Centro")(
                      304, 311, u"01310100").A(312, 326, u"Sao Paulo")(327, 328, u"SP").Brancos(329, 368)(
                      369, 374, u"100424")(375, 376, u"00")(377, 377, u"0").Brancos(378, 394)(395, 400, u"000002")
                      .Texto());
  // Every optional field now has a value: movement 08 for the changed due date, kind 08 for DS,
  // instructions 06 and 09, and 05 protest days. The street and number are joined as "Av Brasil
  // 500", and the postal code loses its hyphen.
  Registro r2;
  EXPECT_EQ(l[2], detalhe(r2)(38, 62, std::u16string(22, u' ') + u"ABC")(63, 72, u"0123456789")(73, 75, u"009")(
                      76, 77, u"08")(78, 87, u"0000000ABC")(88, 93, u"110424")(94, 106, u"0000000025050")(
                      107, 109, u"655")(110, 114, u"01234")(115, 116, u"08")(117, 117, u"A")(118, 123, u"020324")(
                      124, 125, u"06")(126, 127, u"09").Brancos(128, 137)(138, 150, u"0000000000015")(
                      151, 156, u"050424")(157, 169, u"0000000000123")(170, 182, u"0000000000077")(
                      183, 195, u"0000000000050")(196, 197, u"02")(198, 211, u"11222333000181")
                      .A(212, 251, u"Empresa Pagadora").A(252, 288, u"Av Brasil 500").Brancos(289, 291)
                      .A(292, 303, u"Jardim")(304, 311, u"20040020").A(312, 326, u"Rio de Janeiro")(327, 328, u"RJ")
                      .A(329, 368, u"Avalista Um")(369, 374, u"110424")(375, 376, u"05")(377, 377, u"0")
                      .Brancos(378, 394)(395, 400, u"000003").Texto());
  // The trailer holds only its type and sequence number. The sequence counts every record from the
  // header on, so two titles end at 000004.
  EXPECT_EQ(l[3], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004").Texto());

  // A remittance number of four digits is refused, not cut to another file's.
  opcoes.NomeArqRemessa = "longa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1234), u"Número da remessa: o valor 1234 não cabe nas posições 392 a 394 do registro (3 dígitos)");
  // The refused remittance has a name of its own because vot.rem already exists; only a new name
  // can show that nothing was written.
  EXPECT_FALSE(fs::exists(dir_ / "longa.rem"));
}

// One title is changed step by step and its record written again after each change, with no file
// involved. State carries over from step to step, so a value the writer refuses has to be replaced
// before the next group of checks.
TEST_F(ExportsVotorantim, Cnab400FieldRules) {
  Host::Titulo h;
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Captures by reference, so each call sees the title as it stands then. The list is new on every
  // call, which makes index 0 the record just written.
  auto linha = [&] {
    TStringList remessa;
    Votorantim().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  // The kind is recognised with surrounding blanks and in lower case, and one already given as a
  // code, such as 31, is kept.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"01"}, {u" DS ", u"08"}, {u"CC", u"31"}, {u"ds", u"08"}, {u"31", u"31"}};
  for (const auto& [especie, codigo] : especies) {
    t.SetEspecieDoc(especie);
    // substr counts from zero, so 114 is position 115 of the record. The movement and payer checks
    // below are shifted in the same way.
    EXPECT_EQ(linha().substr(114, 2), codigo) << ToUtf8(especie);
  }
  // Written as a duplicata (01) before, another kind than the boleto's.
  t.SetEspecieDoc(u"NP");
  EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc) \"NP\""));
  // Goes back to an accepted kind; with NP still on the title, every movement below would throw.
  t.SetEspecieDoc(u"DM");
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> movimentos[] = {
      {toRemessaBaixar, u"02"},
      {toRemessaConcederAbatimento, u"04"},
      {toRemessaAlterarVencimento, u"08"},
      {toRemessaSustarProtesto, u"18"},
      {toRemessaNaoProtestar, u"10"},
      {toRemessaAlterarNumeroDiasProtesto, u"11"},
      {toRemessaProtestarUrgente, u"36"},
      {toRemessaRegistrarDireta, u"48"},
      {toRemessaAlteracaoValorNominal, u"07"},
      {toRemessaNaoBaixarAutomaticamente, u"09"},
      {toRemessaProrrogarVencimento, u"06"},
      {toRemessaRegistrar, u"01"},
  };
  for (const auto& [tipo, codigo] : movimentos) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(linha().substr(75, 2), codigo) << ToUtf8(EnumName(tipo));
  }
  // Written as an entry before, or with a code whose datum the record has no field for (the
  // instalments, the minimum and maximum percentages): refused.
  for (const auto tipo : {toRemessaProtestar, toRemessaAlteracaoQuantidadeParcela, toRemessaAlteracaoPercentualParaMinimo,
                          toRemessaAlteracaoPercentualParaMaximo, toRemessaAlteracaoPercentualParaMinimoMaximo}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_THROW(linha(), Exception) << ToUtf8(EnumName(tipo));
  }
  // The last refused movement is still on the title and would make the next write throw.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // A beneficiary CPF is kind 01; a payer of another kind 03.
  beneficiario.TipoInscricao = "pFisica";
  // The CPF is written without punctuation and padded to fourteen digits, so after kind 01 comes
  // 00012345678909.
  beneficiario.CNPJCPF = "123.456.789-09";
  // The fixture's struct is only input; DefineCedente is what puts the new document into the
  // beneficiary that the record is written from.
  ASSERT_EQ(DefineCedente(), u"OK");
  t.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  const std::u16string l = linha();
  EXPECT_EQ(l.substr(1, 16), u"0100012345678909");
  EXPECT_EQ(l.substr(195, 2), u"03");
}

// The protest date a host gives goes out as its days with the protest instruction 06, in the first
// instruction the title leaves free; a fine, which the bank's record has no place for, is refused.
TEST_F(ExportsVotorantim, ProtestAndFineThroughTheExports) {
  opcoes.NomeArqRemessa = "protesto.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo h;
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  // Five days after the due date of 10/04, hence the 05 expected at 375 to 376 of both records.
  h.DataProtesto = "15/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  // The same struct makes a second title whose first instruction is taken, so 06 has to move to
  // the second field: 0206 instead of 0600.
  h.Instrucao1 = "2";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "protesto.rem");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Cortado(l[1], 124, 127) + Cortado(l[1], 375, 376), u"0600" u"05");
  EXPECT_EQ(Cortado(l[2], 124, 127) + Cortado(l[2], 375, 376), u"0206" u"05");

  TZuvoTitulo& t = Titulo(1);
  // With 2 and 9 in place there is no field left for 06, and the remittance must be refused rather
  // than drop or overwrite an instruction.
  t.SetInstrucao2(u"9");
  EXPECT_EQ(GerarRemessa(2), u"Protesto em 5 dias sem lugar para a instrução de protesto (06) do Banco Votorantim: o "
                             u"título já tem as instruções 2 e 9");
  t.SetInstrucao2(u"");

  api::BOL_LimparBoletos();
  // The struct still holds the second title's instruction; clearing it leaves the fine as the only
  // reason for a refusal.
  h.Instrucao1 = "";
  // Percentages are in ten-thousandths too: 20000 is the same 2 percent that SetPercentualMulta(2)
  // sets on the object below.
  h.PercentualMulta = 20000;
  // Refused when the title is added, and by the remittance of one a C++ host gives the fine.
  const std::u16string semMulta = u"O Banco Votorantim não recebe multa no arquivo de remessa: envie o título sem "
                                  u"multa ou combine a multa com o banco";
  EXPECT_EQ(NovoTitulo(h), semMulta);
  h.PercentualMulta = 0;
  ASSERT_EQ(NovoTitulo(h), u"OK");
  // Setting the fine on the object passes by the check made when a title is added, so this reaches
  // the second check, the one in the remittance.
  Titulo(0).SetPercentualMulta(2);
  opcoes.NomeArqRemessa = "multa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(4), semMulta);
  EXPECT_FALSE(fs::exists(dir_ / "multa.rem"));
}

TEST_F(ExportsVotorantim, Cnab240IsRefused) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "r240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  const std::u16string recusa = u"CNAB 240 não implementado.";
  EXPECT_EQ(GerarRemessa(1), recusa);
  EXPECT_FALSE(fs::exists(dir_ / "r240.rem"));
  // The 240 writers are also called directly, to show that they refuse by themselves with the same
  // message.
  EXPECT_EQ(Erro([&] { Votorantim().GerarRegistroTransacao240(Titulo(0)); }), recusa);
  TStringList linhas;
  EXPECT_EQ(Erro([&] { Votorantim().GerarRegistroTrailler240(linhas); }), recusa);
  // Bank 655 at position 1 and the return mark 2 at position 143 make this a plausible CNAB 240
  // return header of the bank, so what is refused is the layout.
  const auto r240 = Grava("r240.ret", {Linha(240).Em(1, u"655").Em(143, u"2")});
  EXPECT_EQ(LerRetorno(r240), recusa);
  // The refused read must neither drop the title added above nor add one of its own.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
}

// --- Return files ---------------------------------------------------------------------------------

std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos) {
  // A detail record with every field filled. The amounts all differ, as do the three dates
  // (occurrence 12/04, due 10/04, credit 13/04), so a field read from the wrong position shows up
  // as a wrong value. Only the occurrence, our number and the motives vary between calls.
  return Linha(400).Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(38, u"SEU-NUMERO-1").Em(63, nossoNumero)
      .Em(99, u"03").Em(101, ocorrencia).Em(111, u"120424").Em(117, u"DOC-42").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(174, u"08").Em(176, u"0000000000275").Em(189, u"0000000000035")
      .Em(215, u"0000000000012").Em(228, u"0000000001000").Em(241, u"0000000000540").Em(254, u"0000000122546")
      .Em(267, u"0000000000321").Em(280, u"0000000000007").Em(296, u"130424").Em(367, motivos);
}

TEST_F(ExportsVotorantim, Cnab400ReturnThroughTheExports) {
  // With the option off the fixture's beneficiary stays in force, and the header's code has to
  // match it, as the default of Cabecalho does.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  auto recusado = Detalhe(u"03", u"0000000043", u"23000400");
  // Almost blank: zero dates, a kind of document with no name of its own, and no amounts. It also
  // carries motive 23 under the settlement occurrence 06.
  auto especie = Linha(400).Em(1, u"1").Em(101, u"06").Em(147, u"000000").Em(174, u"99").Em(296, u"000000")
                     .Em(367, u"23");
  const auto arquivo = Grava(
      "vot.ret", {Cabecalho(), Detalhe(u"06", u"0000000042", u"23000400"), recusado,
                  Detalhe(u"16", u"0000000044", u"3604  99"), Detalhe(u"99", u"0000000045", u"  "), especie,
                  // No trailer follows: the last detail is read all the same.
                  Detalhe(u"18", u"0000000046", u"")});
  // Six detail records, six titles. The checks below index them in file order, from 0 for our
  // number 42 to 5 for our number 46.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|6");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(b.Cedente().Agencia(), u"01234");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Field 4 is what the bank received (254-266).
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"01234 / 001234567", u"0000000042", u"3", u"toRetornoLiquidado",
                                     u"06-LIQUIDAÇÃO NORMAL", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  // Amounts use a decimal comma and drop trailing zeros, so 540 cents come out as 5,4. The
  // 30/12/1899 in the expected row is the zero date, that is, a date never set.
  for (size_t i = 0; i < pago.size(); ++i) {
    // Fields 5 and 6 are the barcode and its typed line; they are left empty in the table and
    // checked by the FEBRABAN rules just below.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"655", 123456, 2024y / April / 10),
            u"0000012345" u"500" u"0000000042" u"00");
  const TZuvoTitulo& t0 = Titulo(0);
  // The reference keeps the blanks that fill its 25-position field, so code that compares it with
  // the host's own value must allow for them.
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-NUMERO-1", 25));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  // Code 08 turns back into DS, the reverse of what the remittance does.
  EXPECT_EQ(t0.EspecieDoc(), u"DS");
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  // Motives only under occurrences 03 and 16.
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  EXPECT_EQ(Dados(1)[11], u"03-ENTRADA REJEITADA");
  // Motives are read two digits at a time: 23000400 splits into 23, 00, 04 and 00, and the zero
  // pairs are skipped.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"23\r\n04\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO\r\n004-CARTEIRA INVÁLIDA\r\n");
  // A blank pair is skipped without ending the read: 36, 04, blank and 99 give three motives.
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Text(), u"36\r\n04\r\n99\r\n");
  // The occurrence chooses the motive table: 04 is a named motive under 03, but here, under 16, it
  // gets only the general text.
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(),
            u"036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO\r\n004 - Outros Motivos\r\n099 - Outros Motivos\r\n");

  // A code the table does not know keeps its own code, never "02-ENTRADA CONFIRMADA".
  const auto desconhecido = Dados(3);
  EXPECT_EQ(Titulo(3).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido[11], u"99-Outras Ocorrências");
  // The code cannot be derived from the type here, since TipoOcorrenciaToCod answers 02 for
  // toRetornoOutrasOcorrencias; the 99 has to be the one read from the file.
  EXPECT_EQ(desconhecido[12], u"99");

  // Zero dates leave the title's dates unset; an unknown kind of document is kept as it stands.
  EXPECT_EQ(Titulo(4).Vencimento(), 0);
  EXPECT_EQ(Titulo(4).DataCredito(), 0);
  EXPECT_EQ(Titulo(4).EspecieDoc(), u"99");
  EXPECT_EQ(Titulo(4).ValorDocumento(), Currency());

  EXPECT_EQ(Dados(5)[11], u"18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[0].substr(76, 3), u"655");
}

TEST_F(ExportsVotorantim, ReturnFilesTheLayoutRefusesAndTakeOver) {
  opcoes.NomeArqRetorno = "vot.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // One title is in the list beforehand so that the refused files can be seen to leave it alone.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");

  // The bank code at 77 is 000, so the header is not accepted as one of this bank's.
  const auto zero = Grava("zero.ret", {Cabecalho(u"000"), Linha(400).Em(1, u"9")});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + u"não é um arquivo de retorno do Banco Votorantim");
  // The bank is right but the code 99999 is not the beneficiary's 12345, and with the option off
  // that difference is a refusal.
  EXPECT_EQ(LerRetorno(Grava("cod.ret", {Cabecalho(u"655", u"0000099999"), Detalhe(u"06", u"1", u"")})),
            u"Código do Cedente do arquivo inválido 0000099999");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"12345");

  // A header alone reads no title and leaves the beneficiary as it is.
  EXPECT_EQ(LerRetorno(Grava("so.ret", {Cabecalho()})), u"OK|0");

  // The take-over: document and code from the file; agency and account stay.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The document field has fourteen positions, so a CPF arrives with three extra zeros in front;
  // kind 01 tells the reader to cut them and format it as a CPF.
  auto pf = Linha(400).Em(1, u"1").Em(2, u"01").Em(4, u"00012345678909").Em(101, u"02");
  // The code differs from the beneficiary's again, but with the option on it is adopted instead of
  // refused.
  EXPECT_EQ(LerRetorno(Grava("pf.ret", {Cabecalho(u"655", u"0000077777"), pf})), u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  // The code is kept as it stands in the header, zeros included. The agency and account are still
  // the fixture's, padded to five and ten digits.
  EXPECT_EQ(c.CodigoCedente(), u"0000077777");
  EXPECT_EQ(c.Agencia(), u"01234");
  EXPECT_EQ(c.Conta(), u"0000123456");
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsVotorantim, CodeTablesRowByRow) {
  TZuvoBancoVotorantim& b = Votorantim();
  struct Linha3 {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } tabela[] = {
      {2, toRetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"},
      {3, toRetornoRegistroRecusado, u"03-ENTRADA REJEITADA"},
      {6, toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
      {7, toRetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"},
      {8, toRetornoLiquidadoEmCartorio, u"08-LIQUIDAÇÃO EM CARTÓRIO"},
      {9, toRetornoBaixaAutomatica, u"09-BAIXA SIMPLES"},
      {12, toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
      {14, toRetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"},
      {16, toRetornoInstrucaoRejeitada, u"16-INSTRUÇÕES REJEITADAS"},
      {18, toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica,
       u"18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
      {19, toRetornoConfInstrucaoProtesto, u"19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
      {20, toRetornoConfInstrucaoSustacaoProtesto, u"20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
      {21, toRetornoConfInstrucaoNaoProtestar, u"21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
      {22, toRetornoConfInstrucaoNaoBaixarAutomaticamente,
       u"22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
      {23, toRetornoEncaminhadoACartorio, u"23-PROTESTO ENVIADO A CARTÓRIO"},
      {24, toRetornoConfAlteracaoDiasBaixaAutomatica, u"24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
      {25, toRetornoConfirmacaoCancelamentoBaixaAutomatica, u"25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
      {26, toRetornoConfirmacaoAlteracaoValorNominal, u"26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
      {27, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
       u"27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
      {28, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
       u"28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
      {29, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
       u"29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
      {32, toRetornoBaixaPorProtesto, u"32-BAIXA POR TER SIDO PROTESTADO"},
      {33, toRetornoConfirmacaoProtesto, u"33-CONFIRMAÇÃO DE PROTESTO"},
      {34, toRetornoConfirmacaoSustacao, u"34-CONFIRMAÇÃO DE SUSTAÇÃO"},
      {35, toRetornoProtestoSustadoJudicialmente, u"35-PROTESTO SUSTADO JUDICIALMENTE"},
      {47, toRetornoTransferenciaCarteira, u"47-TRANSFERÊNCIA DE CARTEIRA"},
      {48, toRetornoAlteracaoPercentualMinimoMaximo, u"48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
      {49, toRetornoAlteracaoPercentualMinimo, u"49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"},
      {50, toRetornoAlteracaoPercentualMaximo, u"50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
      {51, toRetornoAlteracaoQuantidadeParcela, u"51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
  };
  // Each row is checked in both directions and for its text, so a new occurrence has to be added
  // to all three conversions to pass.
  for (const Linha3& l : tabela) {
    EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(l.tipo), l.descricao) << l.codigo;
  }
  // Unknown codes do not survive the round trip: 99 becomes the general type, and that type gives
  // back 02.
  EXPECT_EQ(b.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");

  // The movement codes are held to the Part's writer in instrucoes_digitais_test.cpp.

  const std::pair<int, const char16_t*> instrucao[] = {
      {36, u"036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
      {37, u"037-ALTERAÇÃO DE VALOR: VALOR NOMINAL INVÁLIDO"},
      {38, u"038-PRORROGAÇÃO: DATA DE PRORROGAÇÃO INVÁLIDA"},
      {39, u"039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
      {40, u"040-ALTERAÇÃO DE VALOR MINIMO: VALOR MINIMO INVÁLIDO"},
      {41, u"041-ALTERAÇÃO DE VALOR MAXIMO: VALOR MAXIMO INVÁLIDO"},
      {42, u"042-ALTERAÇÃO DE VALOR MINIMO E MAXIMO: VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
      {43, u"043-BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
      {44, u"044-ALTERAÇÃO DE BAIXA AUTOMATICA: NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
      {45, u"045-NÃO PROTESTAR: TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
      {46, u"046-SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
      {47, u"047-NÃO BAIXAR AUTOMATICAMENTE: TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
      {48, u"048-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO SEM CUSTAS"},
      {49, u"049-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO COM CUSTAS"},
      {51, u"051-PROTESTO RECUSADO: PROTESTO RECUSADO PELO CARTÓRIO"},
      {52, u"052-QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
      {50, u"050 - Outros Motivos"},
  };
  // Each motive is checked under refused instruction (16), and its wording under refused entry
  // (03) is then derived from the same row.
  for (const auto& [codigo, texto] : instrucao) {
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, codigo), texto) << codigo;
    // The refused entry words the same motive without its instruction.
    const std::u16string t = texto;
    // The row for 50 has no ": " because it gets the general text here; its refused-entry wording
    // is in the next table.
    const size_t dois = t.find(u": ");
    if (dois != std::u16string::npos) {
      // Keeps the number and hyphen and cuts the instruction's name: "036-ABATIMENTO: VALOR DE
      // ABATIMENTO INVÁLIDO" becomes "036-VALOR DE ABATIMENTO INVÁLIDO".
      std::u16string entrada = t.substr(0, 4) + t.substr(dois + 2);
      // Motive 43 is given in full because the two tables spell one of its words differently, so
      // cutting the prefix would not give the refused-entry text.
      if (codigo == 43) entrada = u"043-TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO";
      EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), entrada) << codigo;
    }
  }
  const std::pair<int, const char16_t*> entrada[] = {
      {1, u"001-VALOR DO ABATIMENTO INVÁLIDO"},
      {4, u"004-CARTEIRA INVÁLIDA"},
      {23, u"023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
      {26, u"026-OCORRÊNCIA INVÁLIDA"},
      {35, u"035-VALOR NOMINAL DO TITULO EM BRANCO OU INVÁLIDO"},
      {50, u"050-CONVÊNIO SEM CÓDIGO DO BOLETO PERSONALIZADO CADASTRADO OU CÓDIGO INFORMADO DIFERENTE DO CADASTRADO"},
      {53, u"053-ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
      {54, u"054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
      {55, u"055 - Outros Motivos"},
      {99, u"099 - Outros Motivos"},
  };
  for (const auto& [codigo, texto] : entrada)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), texto) << codigo;
  // Codes 1 to 54 must each have a text of their own. The general text has a blank before its
  // hyphen ("055 - "), so a code that fell back to it would fail on the fourth character.
  for (int codigo = 1; codigo <= 54; ++codigo)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo).substr(0, 4),
              IntToStrZero(codigo, 3) + u"-")
        << codigo;
  // An occurrence that carries no motives gives an empty text, even for a code known elsewhere.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 23), u"");
}

}  // namespace
}  // namespace tavro::teste_votorantim
