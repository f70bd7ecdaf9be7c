// Banco do Nordeste CNAB 400 columns under each of their rules (wallet code, fine percentage,
// instructions, protest days, document kind, account digit), the return's checks of the file's
// beneficiary and what a return file changes in it.

#include "banks/nordeste_cenario.h"

namespace tavro::teste_nordeste {
namespace {

using NordesteArquivos = CenarioNordeste;

TEST_F(NordesteArquivos, CodigoDaCarteiraDoCedente) {
  using enum TZuvoCaracTitulo;
  using enum TZuvoResponEmissao;
  struct Caso {
    TZuvoCaracTitulo carac;
    TZuvoResponEmissao emissao;
    const char16_t* codigo;
  } casos[] = {
      {tcSimples, tbCliEmite, u"4"},     {tcSimples, tbBancoEmite, u"1"}, {tcVinculada, tbBancoEmite, u"2"},
      {tcVinculada, tbBancoReemite, u"5"}, {tcCaucionada, tbBancoEmite, u"I"}, {tcDescontada, tbCliEmite, u"I"},
  };
  Titulo(u"1", u"12345");
  for (const Caso& c : casos) {
    Cedente().SetCaracTitulo(c.carac);
    Cedente().SetResponEmissao(c.emissao);
    EXPECT_EQ(Col(Remessa400()[1], 108, 108), c.codigo);
  }
}

TEST_F(NordesteArquivos, MultaInstrucoesProtestoEEspecie) {
  TZuvoTitulo& t = Titulo(u"1", u"12345");
  t.SetValorDocumento(Currency::FromCents(100000));
  struct Multa {
    bool fixa;
    double valor;
    const char16_t* colunas;
  } multas[] = {
      {true, 20, u"02"}, {false, 10, u"10"}, {false, 3, u"03"}, {true, 30, u"03"}, {false, 0, u"00"},
  };
  for (const Multa& m : multas) {
    t.SetMultaValorFixo(m.fixa);
    t.SetPercentualMulta(m.valor);
    EXPECT_EQ(Col(Remessa400()[1], 32, 33), m.colunas) << m.valor;
  }
  // The field has no decimals: a fine that is no whole percentage is refused, not cut.
  for (const Multa& m : {Multa{true, 25, u""}, Multa{false, 10.9, u""}}) {
    t.SetMultaValorFixo(m.fixa);
    t.SetPercentualMulta(m.valor);
    EXPECT_NE(Falha([&] { Remessa400(); }).find(u"percentuais inteiros"), std::u16string::npos) << m.valor;
  }
  // A fixed fine on a title of no value is no rate of it.
  t.SetMultaValorFixo(true);
  t.SetValorDocumento(Currency());
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"O Banco do Nordeste recebe a multa como percentual do valor do título, e o título não tem valor");
  t.SetMultaValorFixo(false);
  t.SetPercentualMulta(100);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Percentual de multa: o valor 100 não cabe nas posições 32 a 33 do registro (2 dígitos)");
  t.SetPercentualMulta(0);

  struct Instrucoes {
    const char16_t *primeira, *segunda, *colunas;
  } instrucoes[] = {{u"", u"", u"0000"}, {u"", u"6", u"0006"}, {u" 1 ", u"2", u"0102"}, {u"15", u"", u"1500"}};
  for (const Instrucoes& i : instrucoes) {
    t.SetInstrucao1(i.primeira);
    t.SetInstrucao2(i.segunda);
    EXPECT_EQ(Col(Remessa400()[1], 157, 160), i.colunas);
  }

  for (const auto& [dias, colunas] : {std::pair{0, u"99"}, std::pair{5, u"05"}, std::pair{98, u"98"}}) {
    t.SetDiasDeProtesto(dias);
    EXPECT_EQ(Col(Remessa400()[1], 392, 393), colunas) << dias;
  }
  // "Para que o título não seja protestado, preencher com 99": a protest of 99 days or more would
  // be read as none.
  for (int dias : {99, 100}) {
    t.SetDiasDeProtesto(dias);
    EXPECT_EQ(Falha([&] { Remessa400(); }),
              u"Protesto (" + IntToStr(dias) +
                  u" dias corridos): o registro do Banco do Nordeste só recebe protesto de até 98 dias corridos");
  }
  t.SetDiasDeProtesto(0);

  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"CN", u"04"}, {u"RC", u"05"},
                  {u"DS", u"06"}, {u"OU", u"19"}, {u"19", u"19"}, {u" DS", u"06"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(Col(Remessa400()[1], 148, 149), e.codigo) << ToUtf8(e.especie);
  }
  // Written as typed before ("DP", not the bank's).
  t.SetEspecieDoc(u"DP");
  EXPECT_TRUE(Falha([&] { Remessa400(); }).starts_with(u"Espécie do documento (pEspecieDoc) \"DP\""));
}

// 081-099 are the second discount's ("Data do Segundo Desconto", "Valor do Segundo Desconto"), the
// first's at 174-192; a third has no field.
TEST_F(NordesteArquivos, DoisDescontos) {
  TZuvoTitulo& t = Titulo(u"1", u"12345");
  t.SetValorDesconto(Currency::FromCents(300));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  std::u16string d = Remessa400()[1];
  EXPECT_EQ(Col(d, 81, 99) + Col(d, 174, 192), u"000000" + Zeros(13) + u"010424" u"0000000000300");
  t.SetValorDesconto2(Currency::FromCents(200));
  t.SetDataDesconto2(EncodeDate(2024, 4, 5));
  d = Remessa400()[1];
  EXPECT_EQ(Col(d, 81, 99) + Col(d, 174, 192), u"050424" u"0000000000200" u"010424" u"0000000000300");
  t.SetValorDesconto3(Currency::FromCents(100));
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"O Banco do Nordeste não recebe o terceiro desconto no arquivo de remessa: o registro do título não tem "
            u"campo para isso");
}

TEST_F(NordesteArquivos, DigitoDaContaNosRegistros) {
  Titulo(u"1", u"12345");
  Cedente().SetContaDigito(u"7");
  const auto r = Remessa400();
  EXPECT_EQ(Col(r[0], 40, 40) + Col(r[1], 31, 31), u"77");
  // The bank's column is numeric: a letter is refused, and a missing digit, never written as 0.
  Cedente().SetContaDigito(u"x");
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Dígito da conta: o valor x tem letras e não pode ser gravado nas posições 40 a 40 do registro, que só "
            u"aceitam dígitos");
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Dígito da conta: o valor não foi informado e não pode faltar nas posições 40 a 40 do registro");
  Cedente().SetContaDigito(u"12");
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Dígito da conta: o valor 12 não cabe nas posições 40 a 40 do registro (1 dígitos)");
}

// --- Return -------------------------------------------------------------------------------------

class NordesteRetorno : public CenarioNordeste {
 protected:
  NordesteRetorno() { boleto.SetNomeArqRetorno(u"retorno.ret"); }

  static std::u16string Cabecalho(std::u16string_view agenciaConta = u"1234" u"00" u"0012345" u"6") {
    return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, agenciaConta).Em(47, u"BENEFICIARIO DO ARQUIVO").Em(77, u"004");
  }
  static std::u16string Detalhe(std::u16string_view inscricao) {
    return Linha(400).Em(1, u"1").Em(2, inscricao).Em(63, u"0012345").Em(108, u"1" u"02");
  }
};

TEST_F(NordesteRetorno, OutroBancoERecusado) {
  std::u16string outro = Cabecalho();
  outro.replace(76, 3, u"399");
  EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c400, {outro}); }),
            u"retorno.retnão é um arquivo de retorno do Banco do Nordeste");
}

TEST_F(NordesteRetorno, ConfereECopiaOCedenteDoArquivo) {
  Cedente().SetConta(u"12345");
  Cedente().SetContaDigito(u"6");
  EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho(), Detalhe(u"02" u"99999999000191")}); }),
            u"CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(Falha([&] {
              LerRetorno(TZuvoLayoutRemessa::c400,
                         {Cabecalho(u"4321" u"00" u"0012345"), Detalhe(u"02" u"11222333000181")});
            }),
            u"Agencia: 4321 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");

  // Asked for, the read takes the file's beneficiary; the person kind comes from the first detail.
  boleto.SetLeCedenteRetorno(true);
  LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho(), Detalhe(u"02" u"11222333000181"), Linha(400).Em(1, u"9")});
  EXPECT_EQ(Cedente().NomeCedente(), u"BENEFICIARIO DO ARQUIVO");
  EXPECT_EQ(Cedente().Conta(), u"0012345");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");
  // The file carries no agency digit: the beneficiary's own stays.
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

  boleto.SetLeCedenteRetorno(true);
  struct Caso {
    std::u16string inscricao;
    TZuvoPessoa pessoa;
    const char16_t* documento;
  } casos[] = {
      {u"11" u"   12345678909", TZuvoPessoa::pFisica, u"123.456.789-09"},
      {u"01" u"00012345678909", TZuvoPessoa::pFisica, u"123.456.789-09"},
      {u"14" u"12345678000195", TZuvoPessoa::pJuridica, u"12.345.678/0001-95"},
      // Another type leaves the kind.
      {u"07" u"11222333000181", TZuvoPessoa::pJuridica, u"11.222.333/0001-81"},
  };
  for (const Caso& c : casos) {
    Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
    Cedente().SetCNPJCPF(u"11.222.333/0001-81");
    LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho(u"4321" u"00" u"7654321" u"X"), Detalhe(c.inscricao)});
    EXPECT_EQ(Cedente().TipoInscricao(), c.pessoa) << ToUtf8(c.inscricao);
    EXPECT_EQ(Cedente().CNPJCPF(), c.documento) << ToUtf8(c.inscricao);
    EXPECT_EQ(Cedente().Agencia(), u"4321");
    EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
    EXPECT_EQ(Cedente().Conta(), u"7654321");
    EXPECT_EQ(Cedente().ContaDigito(), u"X");
  }

  // A document that fails its check (anonymised copies of real files carry them) leaves the
  // beneficiary's document as it was; the rest of the file is read.
  Cedente().SetNomeCedente(u"ANTES");
  LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho(u"4321" u"00" u"7654321" u"X"), Detalhe(u"02" u"11111111111111")});
  EXPECT_NE(Cedente().NomeCedente(), u"ANTES");
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");

  // A file without details has no document to compare and no title.
  boleto.SetLeCedenteRetorno(false);
  LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho(u"4321" u"00" u"7654321" u"X")});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

}  // namespace
}  // namespace tavro::teste_nordeste
