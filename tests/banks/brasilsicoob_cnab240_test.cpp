// Banco do Brasil for SICOOB CNAB 240: the single-batch remittance (header, P and Q per title,
// trailer) compared whole, and the return file of bank 756 read back through the driver.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>

#include "banks/brasilsicoob_ambiente.h"

namespace tavro::teste_bbsicoob {
namespace {

using enum TZuvoTipoOcorrencia;

using BrasilSicoobRemessa240 = AmbienteBrasilSicoob;

TEST_F(BrasilSicoobRemessa240, EveryRecordColumnByColumn) {
  Cedente().SetNomeCedente(u"Açúcar & Cia Ltda");
  TZuvoTitulo& a = Titulo(u"89");
  a.SetValorMoraJuros(Currency::FromCents(150));
  a.SetValorDesconto(Currency::FromCents(1000));
  a.SetDataDesconto(EncodeDate(2024, 4, 5));
  a.SetValorAbatimento(Currency::FromCents(500));
  a.SetDataProtesto(EncodeDate(2024, 4, 15));
  a.SetAceite(TZuvoAceiteTitulo::atSim);
  a.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pJuridica);
  a.Sacado().SacadoAvalista().SetCNPJCPF(u"11.444.777/0001-61");
  a.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");

  TZuvoTitulo& b = Titulo(u"1234567", Currency::FromCents(10000));
  b.SetSeuNumero(u"S2");
  b.SetNumeroDocumento(u"NF 22");
  b.SetEspecieDoc(u"NP");
  b.SetDataProcessamento(EncodeDate(2024, 3, 14));
  b.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  b.Sacado().SetPessoa(TZuvoPessoa::pJuridica);
  b.Sacado().SetCNPJCPF(u"11.222.333/0001-81");
  b.Sacado().SetComplemento(u"");
  b.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  b.Sacado().SacadoAvalista().SetNomeAvalista(u"José Avalista");

  const auto r = Remessa();
  ASSERT_EQ(r.size(), 6u);

  EXPECT_EQ(r[0], u"756" u"0000" u"1" u"R" u"0000000" u"  " u"1234" u"7654321" u"00123456789" + Brancos(30) +
                      u"ACUCAR & CIA LTDA" + Brancos(13) + Brancos(80) + u"00000007" u"15032024" u"00000000000" +
                      Brancos(33));

  EXPECT_EQ(r[1], u"00000003" u"00001" u"P" u" " u"01" + Brancos(23) + u"00012345670000089" u"9" u"02" u"2" u" " +
                      Brancos(10) + u"SEU-1" + u"10042024" u"000000000123456" u"000000" u"A" u"  " u"15032024" +
                      u"1" u"000000000000150" u"000000000" u"05042024" u"000000000001000" + Brancos(15) +
                      u"000000000000500" + Brancos(20) + u"DOC-1" + u"1" u"05" u"0000" u"09" u"0000000000" u"0");
  EXPECT_EQ(r[2], u"00000003" u"00002" u"Q" u" " u"01" u"01" u"00012345678909" + Brancos(26) + u"Maria da Silva" +
                      Brancos(13) + u"Rua das Flores, 100, Apto 1" + Brancos(9) + u"Centro" + u"70000100" +
                      Brancos(7) + u"Brasilia" + u"DF" + u"02" u"11444777000161" + u"Avalista SA" + Brancos(29) +
                      Brancos(31));

  EXPECT_EQ(r[3], u"00000003" u"00003" u"P" u" " u"02" + Brancos(23) + u"00012345671234567" u"9" u"12" u"2" u" " +
                      Brancos(13) + u"S2" + u"10042024" u"000000000010000" u"000000" u"N" u"  " u"14032024" +
                      u"3" + Zeros(15) + u"000000000" + Zeros(8) + Zeros(15) + Brancos(15) + Zeros(15) +
                      Brancos(20) + u"NF 22" + u"0" u"00" u"0000" u"09" u"0000000000" u"0");
  // The guarantor's CPF is left-aligned and zero-filled on the right.
  EXPECT_EQ(r[4], u"00000003" u"00004" u"Q" u" " u"02" u"02" u"11222333000181" + Brancos(26) + u"Maria da Silva" +
                      Brancos(21) + u"Rua das Flores, 100" + Brancos(9) + u"Centro" + u"70000100" + Brancos(7) +
                      u"Brasilia" + u"DF" + u"01" u"12345678909000" + u"José Avalista" + Brancos(27) + Brancos(31));

  // Header, four segments and the trailer; 1234.56 + 100.00.
  EXPECT_EQ(r[5], u"00000005" + Brancos(9) + u"000006" u"00000000000133456" u"000000" + Brancos(194));
}

TEST_F(BrasilSicoobRemessa240, KindOfDocumentBecomesTheBanksCodeInTheRecordOnly) {
  struct {
    const char16_t* especie;
    const char16_t* codigo;
  } casos[] = {
      {u"DM", u"02"}, {u"LC", u"07"}, {u"RC", u"17"}, {u"NP", u"12"}, {u"NS", u"20"},
      {u"ND", u"19"}, {u"DS", u"04"}, {u"02", u"02"}, {u"ds", u"04"},
  };
  TZuvoTitulo& t = Titulo(u"1");
  for (const auto& c : casos) {
    t.SetEspecieDoc(c.especie);
    EXPECT_EQ(LerCampo(Remessa()[1], 59, 60), c.codigo) << NativeStringToAnsi(c.especie);
  }
  t.SetEspecieDoc(u"DM");
  Remessa();
  EXPECT_EQ(t.EspecieDoc(), u"DM");
  EXPECT_EQ(LerCampo(Remessa()[1], 59, 60), u"02");
  // A kind the bank does not list is refused, where it was written as typed (or cut, when longer).
  for (const char16_t* especie : {u"DMI", u"XY", u"", u"99"}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(Falha([&] { Remessa(); }),
              u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                  u"\" inválida para o Banco do Brasil: as espécies do banco são DM (02), LC (07), RC (17), NP (12), "
                  u"NS (20), ND (19) ou DS (04), pela sigla ou pelo código");
  }
}

TEST_F(BrasilSicoobRemessa240, ChargeAndProtestFields) {
  TZuvoTitulo& t = Titulo(u"1");
  // Interest with the code of its data: an amount a day is "1", a monthly rate "2", none "3"
  // (exempt).
  struct {
    TZuvoCodigoJuros codigo;
    int64_t jurosCentavos;
    const char16_t* campo;  // 118-133
  } juros[] = {
      {TZuvoCodigoJuros::cjValorDia, 150, u"1" u"000000000000150"},
      {TZuvoCodigoJuros::cjTaxaMensal, 299, u"2" u"000000000000299"},
      {TZuvoCodigoJuros::cjValorDia, 0, u"3" u"000000000000000"},
  };
  for (const auto& j : juros) {
    t.SetCodigoMoraJuros(j.codigo);
    t.SetValorMoraJuros(Currency::FromCents(j.jurosCentavos));
    EXPECT_EQ(LerCampo(Remessa()[1], 118, 133), j.campo) << j.jurosCentavos;
  }
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
  // The segments have no place for a fine: it is refused, never written where the interest goes.
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetPercentualMulta(2);
  EXPECT_EQ(Falha([&] { Remessa(); }),
            u"Banco do Brasil: a remessa CNAB 240 do SICOOB não tem campo para a multa; envie o título sem multa");
  t.SetPercentualMulta(0);

  struct {
    TDateTime protesto;
    const char16_t* campo;  // 221-223, or the message
  } protestos[] = {
      {0, u"000"},
      {EncodeDate(2024, 4, 10), u"000"},
      {EncodeDate(2024, 4, 15), u"105"},
      {EncodeDate(2024, 7, 18), u"199"},
      {EncodeDate(2024, 7, 19), u"Banco do Brasil: a data de protesto deve ficar de 0 a 99 dias após o vencimento"},
  };
  for (const auto& p : protestos) {
    t.SetDataProtesto(p.protesto);
    std::u16string campo;
    const std::u16string falha = Falha([&] { campo = LerCampo(Remessa()[1], 221, 223); });
    EXPECT_EQ(falha.empty() ? campo : falha, p.campo) << p.protesto;
  }

  // The protest the title was registered with goes beside a protest instruction, and none beside a
  // write-off or the withdrawal of the protest.
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> instrucoes[] = {
      {toRemessaProtestar, u"105"},
      {toRemessaAlterarVencimento, u"105"},
      {toRemessaBaixar, u"000"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"000"},
  };
  for (const auto& [tipo, campo] : instrucoes) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(LerCampo(Remessa()[1], 221, 223), campo) << ToUtf8(EnumName(tipo));
  }
  // A protest instruction without the protest's days is refused naming them, with no file.
  t.SetDataProtesto(0);
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  std::ostringstream saida;
  EXPECT_EQ(Falha([&] { boleto.GerarRemessaStream(1, saida); }),
            u"A instrução toRemessaProtestar leva ao Banco do Brasil os dias de protesto (posições 221 a 223), e o "
            u"título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)");
}

TEST_F(BrasilSicoobRemessa240, MovementCodeOfBothSegments) {
  struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } casos[] = {
      {toRemessaRegistrar, u"01"},
      {toRemessaBaixar, u"02"},
      {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"},
      {toRemessaConcederDesconto, u"07"},
      {toRemessaCancelarDesconto, u"08"},
      {toRemessaProtestar, u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
      {toRemessaOutrasOcorrencias, u"31"},
  };
  TZuvoTitulo& t = Titulo(u"1");
  for (const auto& c : casos) {
    t.OcorrenciaOriginal().SetTipo(c.tipo);
    const auto r = Remessa();
    EXPECT_EQ(LerCampo(r[1], 16, 17) + LerCampo(r[2], 16, 17), std::u16string(c.codigo) + c.codigo);
  }
}

TEST_F(BrasilSicoobRemessa240, RefusesWhatItCannotWrite) {
  TZuvoTitulo& t = Titulo(u"1");
  struct {
    const char16_t* caso;
    std::function<void()> preparar;
    const char16_t* mensagem;
  } casos[] = {
      {u"no agreement", [&] { Cedente().SetConvenio(u""); },
       u"Banco do Brasil requer que o Convênio do Cedente seja informado."},
      {u"guarantor CNPJ whose check digits fail",
       [&] { t.Sacado().SacadoAvalista().SetCNPJCPF(u"12.ABC.345/0001-90"); },
       u"CNPJ/CPF do sacador avalista: o valor 12.ABC.345/0001-90 não é um CNPJ válido e não pode ser gravado nas "
       u"posições 156 a 169 do registro"},
      {u"payer CEP of nine digits", [&] { t.Sacado().SetCEP(u"700001000"); }, nullptr},
  };
  for (const auto& c : casos) {
    TZuvoCedente guardado = Cedente();
    const std::u16string documento = t.Sacado().SacadoAvalista().CNPJCPF();
    const std::u16string cep = t.Sacado().CEP();
    c.preparar();
    const std::u16string falha = Falha([&] { Remessa(); });
    if (c.mensagem)
      EXPECT_EQ(falha, c.mensagem) << NativeStringToAnsi(c.caso);
    else
      EXPECT_NE(falha, u"") << NativeStringToAnsi(c.caso);
    Cedente() = guardado;
    t.Sacado().SacadoAvalista().SetCNPJCPF(documento);
    t.Sacado().SetCEP(cep);
  }
  EXPECT_EQ(Falha([&] { Remessa(); }), u"");
}

TEST_F(BrasilSicoobRemessa240, TheFileIsWrittenOnlyWhenComplete) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("bbsicoob_remessa_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  boleto.SetDirArqRemessa(dir.u16string());
  boleto.SetNomeArqRemessa(u"remessa.rem");
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  Titulo(u"1");

  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Falha([&] { boleto.GerarRemessa(3); }), u"Dígito da conta do cedente (pContaDigito) não informado");
  EXPECT_FALSE(std::filesystem::exists(dir / "remessa.rem"));
  Cedente().SetContaDigito(u"9");
  // A title that cannot be written stops the file after its header was made.
  boleto.ListadeBoletos()[0].SetDataProtesto(EncodeDate(2025, 1, 1));
  EXPECT_NE(Falha([&] { boleto.GerarRemessa(3); }), u"");
  EXPECT_FALSE(std::filesystem::exists(dir / "remessa.rem"));

  boleto.ListadeBoletos()[0].SetDataProtesto(0);
  const std::u16string nome = boleto.GerarRemessa(3);
  std::ifstream arquivo(std::filesystem::path(nome), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, MontarRemessa(boleto, Layout(), 3));
  EXPECT_EQ(bytes.size(), 4u * 242);
  std::filesystem::remove_all(dir);
}

// --- Return ----------------------------------------------------------------------------------

std::u16string Cabecalho(const char16_t* banco = u"756") {
  return Linha(240).Em(1, banco).Em(4, u"00001R").Em(71, u"EMPRESA RETORNO LTDA").Em(143, u"2")
      .Em(158, u"000042").Em(189, u"20032024");
}

Linha SegmentoT(std::u16string_view seq, std::u16string_view codigo, std::u16string_view nossoNumero,
                std::u16string_view documento = u"11222333000181") {
  return Linha(240).Em(1, u"00000003").Em(9, seq).Em(14, u"T").Em(16, codigo).Em(38, nossoNumero)
      .Em(134, u"02").Em(136, documento);
}

class BrasilSicoobRetorno240 : public AmbienteBrasilSicoob {
 protected:
  BrasilSicoobRetorno240() { boleto.SetNomeArqRetorno(u"ret.txt"); }
};

TEST_F(BrasilSicoobRetorno240, EveryFieldOfTheSegments) {
  LerRetorno({Cabecalho(),
              // A segment U before any T has no title to fill.
              Linha(240).Em(1, u"00000003").Em(9, u"00000U").Em(18, u"000000000099999"),
              SegmentoT(u"00001", u"06", u"00000123456700000891").Em(58, u"17").Em(60, u"SEU-1")
                  .Em(75, u"10042024").Em(83, u"000000000123456").Em(98, u"99999999").Em(106, u"DOC-0000000001X")
                  .Em(200, u"000000000000275").Em(215, u"0109  7700"),
              Linha(240).Em(1, u"00000003").Em(9, u"00002U").Em(16, u"06").Em(18, u"000000000000101")
                  .Em(33, u"000000000000202").Em(48, u"000000000000303").Em(63, u"000000000000404")
                  .Em(78, u"000000000123000").Em(93, u"000000000122900").Em(108, u"000000000000505")
                  .Em(123, u"000000000000606").Em(138, u"12042024").Em(146, u"13042024"),
              SegmentoT(u"00003", u"03", u"89").Em(58, u"01").Em(75, u"00000000").Em(215, u"0814"),
              // An optional segment this reader does not know changes nothing.
              Linha(240).Em(1, u"00000003").Em(9, u"00004W").Em(18, u"000000000077777"),
              SegmentoT(u"00005", u"20", u"7"), SegmentoT(u"00006", u"99", u"8")});
  // No trailer: the file is read to its last detail.

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  // Without LeCedenteRetorno the file's beneficiary data is only compared.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);

  TZuvoTitulo& a = Lido(0);
  EXPECT_EQ(a.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(a.OcorrenciaOriginal().Descricao(), u"06-Liquidação Normal");
  EXPECT_EQ(a.NossoNumero(), u"00000123456700000891");
  EXPECT_EQ(a.Carteira(), u"17");
  // The bank answers at 60-74 the seu número segment P gives at 63-77, and at 106-130 the
  // document number P gives at 196-220.
  EXPECT_EQ(a.NumeroDocumento(), u"DOC-0000000001X");
  EXPECT_EQ(a.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(a.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(a.SeuNumero(), u"SEU-1");
  EXPECT_EQ(a.ValorDespesaCobranca(), Currency::FromCents(275));
  EXPECT_EQ(a.MotivoRejeicaoComando().Text(), u"01\r\n09\r\n77\r\n00\r\n");
  EXPECT_EQ(a.DescricaoMotivoRejeicaoComando().Text(), u"01-Liquidação normal\r\n09-Liquidação em cartório\r\n\r\n\r\n");
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(101));
  EXPECT_EQ(a.ValorDesconto(), Currency::FromCents(202));
  EXPECT_EQ(a.ValorAbatimento(), Currency::FromCents(303));
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(404));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency());
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(606));
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 13));

  TZuvoTitulo& b = Lido(1);
  EXPECT_EQ(b.OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
  EXPECT_EQ(b.NossoNumero(), Zeros(18) + u"89");
  EXPECT_EQ(b.Carteira(), u"01");
  EXPECT_EQ(b.Vencimento(), 0);
  EXPECT_EQ(b.DescricaoMotivoRejeicaoComando().Text(),
            u"08 – Nosso número inválido\r\n14 - Identificação da distribuição do bloqueto inválida\r\n");
  EXPECT_EQ(b.ValorRecebido(), Currency());
  EXPECT_EQ(b.ValorMoraJuros(), Currency());

  // A code of the layout's table reads as its kind, 20 too, whose kind the table once only
  // answered for; an unknown one keeps its own code.
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Tipo(), toRetornoDebitoEmConta);
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"20-Débito em Conta");
  EXPECT_EQ(Lido(3).OcorrenciaOriginal().CodigoBanco(), u"99");
  EXPECT_EQ(Lido(3).OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");

  // The nosso número is taken in 20 digits only while the file is read.
  EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 7);
  TZuvoTitulo& novo = boleto.CriarTituloNaLista();
  EXPECT_EQ(Falha([&] { novo.SetNossoNumero(u"12345678"); }), u"Tamanho Máximo do Nosso Número é: 7");
}

TEST_F(BrasilSicoobRetorno240, RefusalsLeaveTheTitlesAndTheBeneficiaryAsTheyWere) {
  Titulo(u"1");
  struct {
    const char16_t* caso;
    std::vector<std::u16string> linhas;
    const char16_t* mensagem;
  } casos[] = {
      // Bank 001 passes the driver (it is the layout's number) but the files are 756's.
      {u"bank 001", {Cabecalho(u"001"), SegmentoT(u"00001", u"06", u"1")},
       u"ret.txtnãoé um arquivo de retorno do Banco do Brasil"},
      {u"bank 237", {Cabecalho(u"237"), SegmentoT(u"00001", u"06", u"1")},
       u"Arquivo de retorno de banco diferente do Cedente"},
      {u"another beneficiary", {Cabecalho(), SegmentoT(u"00001", u"06", u"1", u"99888777000166")},
       u"CNPJ\\CPF: 99888777000166 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Falha([&] { LerRetorno(c.linhas); }), c.mensagem) << NativeStringToAnsi(c.caso);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << NativeStringToAnsi(c.caso);
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda") << NativeStringToAnsi(c.caso);
  }
}

TEST_F(BrasilSicoobRetorno240, BeneficiaryTakesNameAndDocumentFromTheFile) {
  // With the beneficiary read from the file, another document is taken through its setter.
  boleto.SetLeCedenteRetorno(true);
  LerRetorno({Cabecalho(), SegmentoT(u"00001", u"06", u"1", u"11444777000161")});
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.444.777/0001-61");
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA RETORNO LTDA");
  // An invalid one leaves the beneficiary's document as it was; the file is read.
  EXPECT_EQ(Falha([&] { LerRetorno({Cabecalho(), SegmentoT(u"00001", u"06", u"1", u"11444777000162")}); }), u"");
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.444.777/0001-61");

  // A beneficiary of CPF: the file's zero-filled CPF is the same document.
  boleto.SetLeCedenteRetorno(false);
  Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  Cedente().SetCNPJCPF(u"123.456.789-09");
  LerRetorno({Cabecalho(), SegmentoT(u"00001", u"06", u"1", u"00012345678909").Em(134, u"01")});
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);

  // A file of its header alone and a blank name take nothing away.
  LerRetorno({Linha(240).Em(1, u"756").Em(143, u"2")});
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA RETORNO LTDA");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(BrasilSicoobRetorno240, ARemittanceReadBackAsTheBanksAnswer) {
  // The bank's answer to a written remittance: its nosso número, document and amount come back.
  Titulo(u"89");
  const auto r = Remessa();
  LerRetorno({Cabecalho(),
              SegmentoT(u"00001", u"02", u"000" + LerCampo(r[1], 41, 57)).Em(58, u"17")
                  .Em(60, LerCampo(r[1], 63, 77)).Em(75, LerCampo(r[1], 78, 85)).Em(83, LerCampo(r[1], 86, 100))
                  .Em(106, LerCampo(r[1], 196, 220))
                  .Em(215, u"00")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().Descricao(), u"02-Confirmação de Entrada de Título");
  EXPECT_EQ(Lido(0).DescricaoMotivoRejeicaoComando().Text(), u"00-Por meio magnético\r\n");
  // The title's own number, without the agreement that segment P puts in front of it.
  EXPECT_EQ(Lido(0).NossoNumero(), u"0000089");
  EXPECT_EQ(Trim(Lido(0).NumeroDocumento()), u"DOC-1");
  EXPECT_EQ(Lido(0).Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(Lido(0).ValorDocumento(), Currency::FromCents(123456));
}

}  // namespace
}  // namespace tavro::teste_bbsicoob
