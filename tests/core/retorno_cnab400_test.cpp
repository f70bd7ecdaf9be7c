// The default CNAB 400 return reader: every field of a detail from its columns, the reasons of
// each occurrence, the header checks, the beneficiary read from the file and hostile lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fixtures/retorno_fixtures.h"
#include "util/clock.h"
#include "util/dates.h"

namespace tavro {
namespace {

using namespace teste;

class Retorno400 : public ::testing::Test {
 protected:
  Retorno400() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    TZuvoCedente& c = boleto.Cedente();
    c.SetCodigoCedente(u"4321");
    c.SetAgencia(u"1234");
    c.SetConta(u"12345");
    c.SetCNPJCPF(kCNPJ);
  }

  // Read as the return driver hands a file to the layout.
  void Ler(std::initializer_list<std::u16string> linhas) {
    TStringList l = Linhas(linhas);
    const LeituraRetorno leitura(l, 400, u"RET.TXT");
    layout.LerRetorno400(l);
  }
  TZuvoTitulo& Titulo(int i) { return boleto.ListadeBoletos()[i]; }

  ScopedClock relogio{EncodeDate(2024, 6, 15)};
  TZuvoBoleto boleto;
  TLayoutRetornoTeste layout{&boleto.Banco()};
};

TEST_F(Retorno400, ReadsEveryFieldOfADetailFromItsColumns) {
  Cabecalho400 cab{.dataArquivo = EncodeDate(2024, 5, 13), .numeroArquivo = 77,
                   .dataCredito = EncodeDate(2024, 5, 14)};
  Detalhe400 d{.seuNumero = u"SEU-NUM 0001",
               .nossoNumero = u"00000012345",
               .ocorrencia = u"06",
               .dataOcorrencia = EncodeDate(2024, 5, 10),
               .numeroDocumento = u"DOC-77",
               .vencimento = EncodeDate(2024, 5, 5),
               .valorDocumento = Currency::FromCents(123456),
               .bancoCobrador = 341,
               .agenciaCobradora = u"0555",
               .despesaCobranca = Currency::FromCents(250),
               .outrasDespesas = Currency::FromCents(35),
               .iof = Currency::FromCents(12),
               .abatimento = Currency::FromCents(1000),
               .desconto = Currency::FromCents(540),
               .pago = Currency::FromCents(122546),
               .juros = Currency::FromCents(321),
               .outrosCreditos = Currency::FromCents(7),
               .dataCredito = EncodeDate(2024, 5, 13)};
  Ler({Linha(cab), Linha(d), Trailer400(3)});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.SeuNumero(), PadRight(u"SEU-NUM 0001", 25));
  EXPECT_EQ(t.NumeroDocumento(), PadRight(u"DOC-77", 10));
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRetornoLiquidado);
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 5, 5));
  EXPECT_EQ(t.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(540));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t.ValorRecebido(), Currency::FromCents(122546));
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t.NossoNumero(), u"00000012345");
  EXPECT_EQ(t.Carteira(), u"09");  // "009" through the setter, to Bradesco's wallet size
  EXPECT_EQ(t.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t.Liquidacao().Banco(), 341);
  EXPECT_EQ(t.Liquidacao().Agencia(), u"0555");
  EXPECT_EQ(t.Liquidacao().Origem(), u"");
  EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 5, 13));

  EXPECT_EQ(boleto.NumeroArquivo(), 77);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 5, 13));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 5, 14));
  EXPECT_EQ(boleto.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
}

TEST_F(Retorno400, DatesOfZerosLeaveTheDatesUnsetAndEveryDetailMakesATitleInFileOrder) {
  boleto.SetDataArquivo(EncodeDate(2020, 1, 1));
  Detalhe400 a{.seuNumero = u"A"}, b{.seuNumero = u"B"};
  Ler({Linha(Cabecalho400{}), Linha(a), Linha(b, 3), Trailer400(4)});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Trim(Titulo(0).SeuNumero()), u"A");
  EXPECT_EQ(Trim(Titulo(1).SeuNumero()), u"B");
  EXPECT_EQ(Titulo(0).Vencimento(), 0);
  EXPECT_EQ(Titulo(0).DataOcorrencia(), 0);
  EXPECT_EQ(Titulo(0).DataCredito(), 0);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2020, 1, 1));  // zeros in the header change nothing
}

struct CasoMotivo {
  const char16_t* ocorrencia;
  const char16_t* motivoProtesto;
  const char16_t* motivos;
  std::vector<std::u16string> codigos;
  std::vector<std::u16string> descricoes;
};

class Motivos400 : public Retorno400, public ::testing::WithParamInterface<CasoMotivo> {};

TEST_P(Motivos400, ReadsTheReasonsOfTheOccurrence) {
  const CasoMotivo& c = GetParam();
  Detalhe400 d{.ocorrencia = c.ocorrencia, .motivoProtesto = c.motivoProtesto, .motivos = c.motivos};
  Ler({Linha(Cabecalho400{}), Linha(d), Trailer400(3)});
  const TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(std::vector<std::u16string>(t.MotivoRejeicaoComando().begin(), t.MotivoRejeicaoComando().end()),
            c.codigos);
  EXPECT_EQ(std::vector<std::u16string>(t.DescricaoMotivoRejeicaoComando().begin(),
                                        t.DescricaoMotivoRejeicaoComando().end()),
            c.descricoes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Motivos400,
    ::testing::Values(
        // Occurrence of two blanks (code 0), no reasons: the first becomes "00" without motive.
        CasoMotivo{u"  ", u" ", u"", {u"00"}, {u"Sem Motivo"}},
        CasoMotivo{u"03", u" ", u"0000000000", {u"00"}, {u"Sem Motivo"}},
        // For 02, 06, 09, 10, 15 and 17 the first reason counts even when zero, with the layout's text.
        CasoMotivo{u"06", u" ", u"0000000000", {u"00"}, {u"texto 00"}},
        CasoMotivo{u"02", u" ", u"", {u"00"}, {u"texto 00"}},
        // A code with a blank beside its digit is the same number.
        CasoMotivo{u" 6", u" ", u"0000000000", {u"00"}, {u"texto 00"}},
        CasoMotivo{u"9 ", u" ", u"0000000000", {u"00"}, {u"texto 00"}},
        CasoMotivo{u"17", u" ", u"1500", {u"15"}, {u"texto 15"}},
        // Protest answer of occurrence 19.
        CasoMotivo{u"19", u"A", u"0102", {u"A"}, {u"A - Aceito"}},
        CasoMotivo{u"19", u"X", u"", {u"X"}, {u"D - Desprezado"}},
        // Other occurrences: zero reasons skipped; letters are reasons; a numeric code unknown to
        // the text table is described by the integer table.
        CasoMotivo{u"03", u" ", u"0512A1  77", {u"05", u"12", u"A1", u"77"},
                   {u"texto 05", u"texto 12", u"texto A1", u"número 77"}},
        CasoMotivo{u"03", u" ", u"00  0099", {u"00", u"99"}, {u"Sem Motivo", u"texto 99"}},
        CasoMotivo{u"28", u" ", u"  03", {u"00", u"03"}, {u"Sem Motivo", u"texto 03"}}));

TEST_F(Retorno400, RefusesAFileOfAnotherBankWithTheFileNameRightBeforeTheText) {
  boleto.SetNomeArqRetorno(u"CB110524.RET");
  for (const char16_t* banco : {u"341", u"ABC", u"   "}) {
    Cabecalho400 cab{.banco = banco};
    EXPECT_EQ(Falha([&] { Ler({Linha(cab), Linha(Detalhe400{}), Trailer400(3)}); }),
              u"CB110524.RETnão é um arquivo de retorno do BANCO TESTE")
        << ToUtf8(banco);
  }
}

TEST_F(Retorno400, HeaderChecksFailBeforeThePreviousTitlesAreCleared) {
  boleto.CriarTituloNaLista();
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{.codigoEmpresa = u"99"}), Linha(Detalhe400{}), Trailer400(3)}); }),
            u"Código da Empresa do arquivo inválido");
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{.agencia = u"9999"}), Trailer400(3)}); }),
            u"Agencia: 9999 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{.conta = u"0054321"}), Trailer400(3)}); }),
            u"Agencia: 1234 \\ Conta: 0054321 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  // The header zero-fills the code: the beneficiary's code typed with other zeros in front, or
  // blanks around it, is the same code.
  for (const char16_t* codigo : {u"0004321", u" 4321 ", u"0000000000000000000000004321"}) {
    boleto.Cedente().SetCodigoCedente(codigo);
    EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{}), Trailer400(3)}); }), u"(sem falha)")
        << ToUtf8(codigo);
  }
  boleto.Cedente().SetCodigoCedente(u"4321");
  // A file of a single line, or of header and trailer (a day without movement), has no detail to
  // compare: it reads as no title.
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{})}); }), u"(sem falha)");
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Trailer400(2)}); }), u"(sem falha)");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(Retorno400, WithLeCedenteRetornoTheBeneficiaryTakesTheFilesData) {
  boleto.SetLeCedenteRetorno(true);
  TZuvoCedente& c = boleto.Cedente();
  c.SetCNPJCPF(u"");
  c.SetCodigoCedente(u"1");
  c.SetNomeCedente(u"OUTRO");
  // None of the checks against the beneficiary applies: another code, agency and account.
  Detalhe400 d{.agencia = u"0777", .conta = u"0098765", .digitoConta = u"X"};
  Ler({Linha(Cabecalho400{.codigoEmpresa = u"0000000000000000ABCD"}), Linha(d), Trailer400(3)});
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(c.CodigoCedente(), u"0000000000000000ABCD");
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(c.Agencia(), u"0777");
  // The record carries no agency digit: a beneficiary without one, or of another agency, has none,
  // since no bank's rule is known to the base.
  EXPECT_EQ(c.AgenciaDigito(), u"");
  EXPECT_EQ(c.Conta(), u"0098765");
  EXPECT_EQ(c.ContaDigito(), u"X");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  // The beneficiary's own agency keeps its digit.
  c.SetAgenciaDigito(u"3");
  Ler({Linha(Cabecalho400{}), Linha(d), Trailer400(3)});
  EXPECT_EQ(c.AgenciaDigito(), u"3");

  // Code 11 in columns 2-3: a CPF in columns 7-17.
  Ler({Linha(Cabecalho400{}), Linha(Detalhe400{.tipoInscricao = u"11", .documento = u"000" + std::u16string(kCPF)}),
       Trailer400(3)});
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
}

// A layout whose bank's manual gives the rule of the agency digit answers it for an agency the
// file gives without one; the beneficiary's own agency keeps the digit the host gave it.
class TLayoutComDigitoDeAgencia : public TLayoutRetornoTeste {
 public:
  using TLayoutRetornoTeste::TLayoutRetornoTeste;
  std::u16string DigitoAgenciaDoBanco(std::u16string_view agencia) const override {
    return agencia == u"0777" ? u"9" : u"";
  }
};

TEST_F(Retorno400, TheBanksRuleGivesTheDigitOfAnAgencyTheFileGivesWithoutOne) {
  boleto.SetLeCedenteRetorno(true);
  TLayoutComDigitoDeAgencia comRegra{&boleto.Banco()};
  TZuvoCedente& c = boleto.Cedente();
  c.SetAgenciaDigito(u"5");
  TStringList l = Linhas({Linha(Cabecalho400{}), Linha(Detalhe400{.agencia = u"0777"}), Trailer400(3)});
  {
    const LeituraRetorno leitura(l, 400, u"RET.TXT");
    comRegra.LerRetorno400(l);
  }
  EXPECT_EQ(c.Agencia(), u"0777");
  EXPECT_EQ(c.AgenciaDigito(), u"9");
  c.SetAgenciaDigito(u"4");
  {
    const LeituraRetorno leitura(l, 400, u"RET.TXT");
    comRegra.LerRetorno400(l);
  }
  EXPECT_EQ(c.AgenciaDigito(), u"4");
  // An agency the rule gives no digit for has none.
  TStringList outra = Linhas({Linha(Cabecalho400{}), Linha(Detalhe400{.agencia = u"0888"}), Trailer400(3)});
  const LeituraRetorno leitura(outra, 400, u"RET.TXT");
  comRegra.LerRetorno400(outra);
  EXPECT_EQ(c.AgenciaDigito(), u"");
}

TEST_F(Retorno400, AnInvalidDocumentLeavesTheBeneficiarysDocumentAndTheReadGoesOn) {
  boleto.SetLeCedenteRetorno(true);
  TZuvoCedente& c = boleto.Cedente();
  c.SetNomeCedente(u"ORIGINAL");
  const std::u16string documento = c.CNPJCPF();

  // The document is checked as a CPF, as columns 2-3 say; its check digits are wrong (anonymised
  // copies of real files carry such documents). The beneficiary's document and person kind stay;
  // the rest of the file's beneficiary and the titles are read.
  Detalhe400 d{.tipoInscricao = u"11", .documento = u"00011144477736", .agencia = u"0777", .conta = u"0098765",
               .digitoConta = u"4"};
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{.codigoEmpresa = u"999"}), Linha(d), Linha(d, 3), Trailer400(4)}); }),
            u"(sem falha)");
  EXPECT_EQ(c.CNPJCPF(), documento);
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(c.Agencia(), u"0777");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 2);
}

TEST_F(Retorno400, ATypeFourLineGoesToTheLayoutWithTheTitleOfTheDetailBeforeIt) {
  const std::u16string antes = u"4 SEM DETALHE ANTES";
  const std::u16string pix = u"4 DADOS PIX";
  // A type-4 line the layout cannot read costs only its own data, not the details after it.
  const std::u16string falha = u"4 FALHA";
  Ler({Linha(Cabecalho400{}), antes, Linha(Detalhe400{}), pix, Linha(Detalhe400{}, 4), falha, Linha(Detalhe400{}, 6),
       Trailer400(7)});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  ASSERT_EQ(layout.transacoes4.size(), 2u);
  EXPECT_EQ(layout.transacoes4[0].first, &Titulo(0));
  EXPECT_EQ(layout.transacoes4[0].second, pix);
  EXPECT_EQ(layout.transacoes4[1].first, &Titulo(1));
}

TEST_F(Retorno400, TheBaseLayoutIgnoresTypeFourLines) {
  TZuvoBancoClass base(&boleto.Banco());
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  EXPECT_NO_THROW(base.LerRetorno400Transacao4(t, u"4 QUALQUER"));
}

TEST_F(Retorno400, LinesThatAreNoRecordsAreSkippedAndCodesWithLettersAreKept) {
  std::u16string letras = Linha(Detalhe400{});
  letras.replace(108, 2, u"X?");  // occurrence
  letras.replace(165, 3, u"B1?");  // paying bank: -1 when it is no number
  Ler({Linha(Cabecalho400{}), u"", u"7 OUTRO REGISTRO", letras, Trailer400(9)});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().CodigoBanco(), u"X?");
  EXPECT_EQ(Titulo(0).Liquidacao().Banco(), -1);
}

// A number or date column holding something else, or a detail cut before its last number, is a
// damaged file: read as zero it would report a payment of nothing.
TEST_F(Retorno400, ADamagedDetailFailsNamingItsLineAndColumns) {
  const struct {
    int coluna;
    std::u16string mensagem;
  } letras[] = {
      {111, u"posições 111 a 116: 'X?0000' is not a valid date"},
      {147, u"posições 147 a 152: 'X?0000' is not a valid date"},
      {153, u"posições 153 a 165: 'X?00000000000' is not a valid integer value"},
      {215, u"posições 215 a 227: 'X?00000000000' is not a valid integer value"},
      {254, u"posições 254 a 266: 'X?00000000000' is not a valid integer value"},
      {176, u"posições 176 a 188: 'X?00000000000' is not a valid integer value"},
      {189, u"posições 189 a 201: 'X?00000000000' is not a valid integer value"},
      {296, u"posições 296 a 301: 'X?0000' is not a valid date"},
  };
  for (const auto& c : letras) {
    std::u16string detalhe = Linha(Detalhe400{});
    detalhe.replace(static_cast<size_t>(c.coluna - 1), 2, u"X?");
    EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{}), detalhe, Trailer400(4)}); }),
              u"Arquivo de retorno \"RET.TXT\", linha 3, " + c.mensagem);
  }
  // Of two damaged fields, the one the reader comes to first is named: the due date before the
  // amounts, the amounts before the nosso número, the nosso número before the expenses, and
  // those before the credit date.
  const struct {
    int primeira, segunda;
    std::u16string mensagem;
  } duas[] = {
      {147, 153, u"posições 147 a 152: 'X?0000' is not a valid date"},
      {254, 111, u"posições 111 a 116: 'X?0000' is not a valid date"},
      {176, 296, u"posições 176 a 188: 'X?00000000000' is not a valid integer value"},
      {189, 76, u"posições 71 a 81: Nosso Número \"00000X?0001\" deve conter apenas dígitos"},
  };
  for (const auto& c : duas) {
    std::u16string detalhe = Linha(Detalhe400{});
    detalhe.replace(static_cast<size_t>(c.primeira - 1), 2, u"X?");
    detalhe.replace(static_cast<size_t>(c.segunda - 1), 2, u"X?");
    EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), detalhe}); }),
              u"Arquivo de retorno \"RET.TXT\", linha 2, " + c.mensagem);
  }
  std::u16string data = Linha(Detalhe400{.vencimento = EncodeDate(2024, 2, 28)});
  data.replace(146, 2, u"31");
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), data}); }),
            u"Arquivo de retorno \"RET.TXT\", linha 2, posições 147 a 152: '310224' is not a valid date");

  // Cut: inside the due date, and before the occurrence date.
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{}).substr(0, 150)}); }),
            u"Arquivo de retorno \"RET.TXT\", linha 2, posições 147 a 152: linha incompleta: termina na posição 150, "
            u"dentro de um campo que deve conter uma data");
  EXPECT_EQ(Falha([&] { Ler({Linha(Cabecalho400{}), Linha(Detalhe400{}).substr(0, 61)}); }),
            u"Arquivo de retorno \"RET.TXT\", linha 2, posições 111 a 116: linha incompleta: termina na posição 61, "
            u"antes de um campo que deve conter uma data");
  // What a line may lack as trailing blanks (the reasons and the filler after the credit date)
  // is read as blanks.
  Ler({Linha(Cabecalho400{}), Linha(Detalhe400{.ocorrencia = u"03"}).substr(0, 310)});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Titulo(0).MotivoRejeicaoComando().Count(), 1);
}

// Details that give no reasons take their own kind's first reason, detail after detail, described
// anew once the configuration changes midway through the file.
TEST_F(Retorno400, DetailsWithoutReasonsTakeTheirKindsFirstReasonDetailAfterDetail) {
  class PorTipo : public TLayoutRetornoTeste {
   public:
    using TLayoutRetornoTeste::TLayoutRetornoTeste;
    std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia tipo, const std::u16string& codigo) override {
      return edicao + (tipo == TZuvoTipoOcorrencia::toRetornoLiquidado ? u"liquidado " : u"outro ") + codigo;
    }
    // The configuration changes after the third detail's reasons.
    std::u16string DefineNossoNumeroRetorno(const std::u16string& linha) override {
      if (++lidos == 3) {
        edicao = u"nova ";
        Cedente().SetNomeCedente(u"OUTRO NOME");
      }
      return TLayoutRetornoTeste::DefineNossoNumeroRetorno(linha);
    }
    std::u16string edicao = u"velha ";
    int lidos = 0;
  } porTipo(&boleto.Banco());
  std::initializer_list<std::u16string> linhas = {
      Linha(Cabecalho400{}),
      Linha(Detalhe400{.ocorrencia = u"06", .motivos = u"0000000000"}, 2),
      Linha(Detalhe400{.ocorrencia = u"02", .motivos = u"0000000000"}, 3),
      Linha(Detalhe400{.ocorrencia = u"06", .motivos = u"0000000000"}, 4),
      Linha(Detalhe400{.ocorrencia = u"06", .motivos = u"0000000000"}, 5),
      Linha(Detalhe400{.ocorrencia = u"02", .motivos = u"0000000000"}, 6),
      Linha(Detalhe400{.ocorrencia = u"03", .motivos = u"0000000000"}, 7),
      Trailer400(8)};
  TStringList l = Linhas(linhas);
  const LeituraRetorno leitura(l, 400, u"RET.TXT");
  porTipo.LerRetorno400(l);

  const std::u16string esperadas[] = {u"velha liquidado 00", u"velha outro 00", u"velha liquidado 00",
                                      u"nova liquidado 00",  u"nova outro 00",  u"Sem Motivo"};
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 6);
  for (int i = 0; i < 6; ++i) {
    const TZuvoTitulo& t = Titulo(i);
    ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1);
    EXPECT_EQ(t.MotivoRejeicaoComando()[0], u"00");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], esperadas[i]) << "detalhe " << i + 1;
  }
}

// Where two codes read as one kind, each detail keeps the code it gave whenever the bank's code
// for the kind is the other one, detail after detail of the same file.
TEST_F(Retorno400, EachDetailKeepsItsCodeWhereTheKindsCodeIsAnother) {
  class DoisCodigos : public TLayoutRetornoTeste {
   public:
    using TLayoutRetornoTeste::TLayoutRetornoTeste;
    TZuvoTipoOcorrencia CodOcorrenciaToTipo(int codigo) override {
      return codigo == 16 ? TZuvoTipoOcorrencia::toRetornoLiquidado : TLayoutRetornoTeste::CodOcorrenciaToTipo(codigo);
    }
  } doisCodigos(&boleto.Banco());
  const std::u16string codigos[] = {u"06", u"16", u"06", u"02", u"16", u"  ", u"06"};
  TStringList l = Linhas({Linha(Cabecalho400{})});
  for (int i = 0; i < 7; ++i) l.Add(Linha(Detalhe400{.ocorrencia = codigos[i]}, i + 2));
  l.Add(Trailer400(9));
  const LeituraRetorno leitura(l, 400, u"RET.TXT");
  doisCodigos.LerRetorno400(l);

  const std::u16string guardados[] = {u"", u"16", u"", u"", u"16", u"", u""};
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 7);
  for (int i = 0; i < 7; ++i) {
    const TZuvoOcorrencia& o = Titulo(i).OcorrenciaOriginal();
    EXPECT_EQ(o.CodigoRetorno(), guardados[i]) << "detalhe " << i + 1;
    if (i != 5) {
      EXPECT_EQ(o.CodigoBanco(), codigos[i]) << "detalhe " << i + 1;
    }
  }
  EXPECT_EQ(Titulo(5).OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias);
}

// A date, amount or code that is not digits alone and still reads (blanks for no date, a number
// with blanks before its digits) is read as its reader reads it alone, and the dates and amounts
// beside it as they stand.
TEST_F(Retorno400, BlankDatesAndAmountsPaddedWithBlanksReadBesideTheOtherFields) {
  const Detalhe400 d{.dataOcorrencia = EncodeDate(2024, 5, 10),
                     .vencimento = EncodeDate(2024, 5, 5),
                     .valorDocumento = Currency::FromCents(123456),
                     .despesaCobranca = Currency::FromCents(250),
                     .outrasDespesas = Currency::FromCents(35),
                     .pago = Currency::FromCents(122546),
                     .dataCredito = EncodeDate(2024, 5, 13)};
  std::u16string linha = Linha(d);
  linha.replace(146, 6, u"      ");  // no due date
  linha.replace(188, 13, u"           35");
  linha.replace(165, 3, u" 41");  // the paying bank
  std::u16string diaZero = Linha(d, 3);
  diaZero.replace(295, 6, u"001124");  // a credit date without its day is none
  Ler({Linha(Cabecalho400{}), linha, diaZero, Trailer400(4)});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  const TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.Vencimento(), 0);
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 5, 13));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(t.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(t.ValorRecebido(), Currency::FromCents(122546));
  EXPECT_EQ(t.Liquidacao().Banco(), 41);
  const TZuvoTitulo& semDia = Titulo(1);
  EXPECT_EQ(semDia.DataCredito(), 0);
  EXPECT_EQ(semDia.Vencimento(), EncodeDate(2024, 5, 5));
  EXPECT_EQ(semDia.DataOcorrencia(), EncodeDate(2024, 5, 10));
}

// The beneficiary check, on its own.
TEST_F(Retorno400, ValidarDadosRetornoComparesOnlyWhatItIsGiven) {
  TZuvoCedente& c = boleto.Cedente();
  c.SetConta(u"0001234-5");
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"1234", u"12345"));  // digits 00012345 end with 12345
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"01234", u"012345"));
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"", u"", u"11222333000181"));
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"9999", u""));  // no account: the agency is not compared
  EXPECT_EQ(Falha([&] { layout.ValidarDadosRetorno(u"1234", u"2345-"); }),
            u"Agencia: 1234 \\ Conta: 2345- do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Falha([&] { layout.ValidarDadosRetorno(u"", u"", u"11222333000182"); }),
            u"CNPJ\\CPF: 11222333000182 do arquivo não corresponde aos dados do Cedente!");

  // With the beneficiary code: the account is compared with the code, as numbers.
  c.SetCodigoCedente(u"A-000987");
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"1234", u"987", u"", true));
  EXPECT_EQ(Falha([&] { layout.ValidarDadosRetorno(u"1234", u"12345", u"", true); }),
            u"Agencia: 1234 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!");

  boleto.SetLeCedenteRetorno(true);
  EXPECT_TRUE(layout.ValidarDadosRetorno(u"9", u"9", u"9", true));
}

}  // namespace
}  // namespace tavro
