// Santander identity rules: the nosso número check digit of each family, the wallet conversion,
// the barcode free field, the printed fields and the field rules the remittance records share.
// Check digits below are worked by hand (modulo 11, weights 2 to 9 from the right).

#include <string>

#include "banks/santander_cenario.h"

namespace tavro::teste_santander {
namespace {

using enum TZuvoLayoutRemessa;

struct DigitoCaso {
  const char16_t* nossoNumero;
  TZuvoLayoutRemessa familia;
  const char16_t* digito;
};

// 1234567: 7x2 + 6x3 + 5x4 + 4x5 + 3x6 + 2x7 + 1x8 = 112, remainder 2. 14: 4x2 + 1x3 = 11,
// remainder 0. 6: 12, remainder 1. 5: 10, remainder 10. 123456789012 whole: 272, remainder 8,
// in either family (the bank checks all 12 digits, never only the last seven).
const DigitoCaso kDigitos[] = {
    {u"1234567", c240, u"9"},      {u"1234567", c400, u"9"},      {u"1", c240, u"9"},
    {u"1", c400, u"9"},            {u"10", c400, u"8"},           {u"14", c240, u"0"},
    {u"14", c400, u"0"},           {u"6", c240, u"0"},            {u"5", c400, u"1"},
    {u"123456789012", c240, u"3"}, {u"123456789012", c400, u"3"},
};

class SantanderNossoNumero : public CenarioSantander {};

TEST_F(SantanderNossoNumero, DigitoPorFamilia) {
  for (const DigitoCaso& caso : kDigitos) {
    Familia(caso.familia);
    TZuvoTitulo& t = Titulo(caso.nossoNumero);
    EXPECT_EQ(Santander().CalcularDigitoVerificador(t), caso.digito)
        << ToUtf8(caso.nossoNumero) << (caso.familia == c240 ? " CNAB 240" : " CNAB 400");
  }
}

TEST_F(SantanderNossoNumero, CampoImpressoEConversaoDaCarteira) {
  struct Caso {
    const char16_t* carteira;
    const char16_t* convertida;
  } casos[] = {{u"4", u"102"}, {u"5", u"101"}, {u"005", u"101"}, {u"6", u"201"},
               {u"101", u"101"}, {u"9", u"009"}, {u"", u""},       {u"CR", u"CR"}};
  for (const Caso& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.SetCarteira(caso.carteira);
    EXPECT_EQ(Santander().MontarCampoNossoNumero(t), u"000001234567 9");
    EXPECT_EQ(t.Carteira(), caso.convertida) << ToUtf8(caso.carteira);
  }
  // Building the barcode converts the wallet as well.
  TZuvoTitulo& t = Titulo();
  t.SetCarteira(u"5");
  boleto.Banco().MontarCodigoBarras(t);
  EXPECT_EQ(t.Carteira(), u"101");

  EXPECT_EQ(Santander().MontarCampoCodigoCedente(t), u"1234-5/1234567");
}

TEST_F(SantanderNossoNumero, CampoLivre) {
  TZuvoTitulo& t = Titulo();
  EXPECT_EQ(Santander().DefineCampoLivreCodigoBarras(t), u"9" u"1234567" u"0000012345679" u"0" u"101");

  // Leading zeros of the beneficiary's code and modality are no digits of them.
  Cedente().SetCodigoCedente(u" 0001234567 ");
  Cedente().SetModalidade(u"0101");
  EXPECT_EQ(Santander().DefineCampoLivreCodigoBarras(t), u"9123456700000123456790101");
  Cedente().SetCodigoCedente(u"12345");
  Cedente().SetModalidade(u"");
  EXPECT_EQ(Santander().DefineCampoLivreCodigoBarras(t), u"9001234500000123456790000");
}

// Web-service version "V1" (exactly) prints and encodes the nosso número without its digit.
TEST_F(SantanderNossoNumero, VersaoV1SemDigito) {
  TZuvoTitulo& t = Titulo();
  struct {
    const char16_t* versao;
    const char16_t* impresso;
    const char16_t* campoLivre;
  } casos[] = {{u"V1", u"000001234567", u"9123456700000012345670101"},
               {u"v1", u"000001234567 9", u"9123456700000123456790101"},
               {u"1.2", u"000001234567 9", u"9123456700000123456790101"}};
  for (const auto& caso : casos) {
    boleto.Configuracoes().WebService().SetVersaoDF(caso.versao);
    EXPECT_EQ(Santander().MontarCampoNossoNumero(t), caso.impresso) << ToUtf8(caso.versao);
    EXPECT_EQ(Santander().DefineCampoLivreCodigoBarras(t), caso.campoLivre) << ToUtf8(caso.versao);
  }
}

// A code or modality that does not fit would give a barcode that pays someone else: refused, not cut.
TEST_F(SantanderNossoNumero, CampoLivreRecusaCodigoOuModalidadeQueNaoCabe) {
  TZuvoTitulo& t = Titulo();
  Cedente().SetCodigoCedente(u"12345678");
  EXPECT_EQ(Falha([&] { Santander().DefineCampoLivreCodigoBarras(t); }),
            u"Código de barras do BANCO SANTANDER: Código do cedente \"12345678\" deve ter até 7 dígitos");
  Cedente().SetCodigoCedente(u"12A4567");
  EXPECT_EQ(Falha([&] { Santander().DefineCampoLivreCodigoBarras(t); }),
            u"Código de barras do BANCO SANTANDER: Código do cedente \"12A4567\" deve ter até 7 dígitos");
  Cedente().SetCodigoCedente(u"1234567");
  Cedente().SetModalidade(u"1011");
  EXPECT_EQ(Falha([&] { Santander().DefineCampoLivreCodigoBarras(t); }),
            u"Código de barras do BANCO SANTANDER: Modalidade \"1011\" deve ter até 3 dígitos");
}

// A nosso número read in full from a return file has 13 digits; only its leading zeros may go.
TEST_F(SantanderNossoNumero, NossoNumeroDeTrezeDigitos) {
  Santander().SetTamanhoMaximoNossoNum(13);
  TZuvoTitulo& curto = Titulo(u"0000001234567");
  TZuvoTitulo& longo = Titulo(u"1000001234567");
  Santander().SetTamanhoMaximoNossoNum(12);
  EXPECT_EQ(Santander().MontarCampoNossoNumero(curto), u"000001234567 9");
  EXPECT_EQ(Falha([&] { Santander().MontarCampoNossoNumero(longo); }),
            u"Nosso Número \"1000001234567\" inválido: o BANCO SANTANDER numera os títulos com 12 dígitos");
}

// --- Field rules --------------------------------------------------------------------------------

TEST_F(SantanderNossoNumero, EspecieDoDocumentoPorFamilia) {
  struct Caso {
    TZuvoLayoutRemessa familia;
    const char16_t* especie;
    const char16_t* codigo;  // nullptr: refused
  } casos[] = {
      {c240, u"DM", u"02"},  {c240, u"DS", u"04"},  {c240, u"NP", u"12"},  {c240, u"NR", u"13"},
      {c240, u"RC", u"17"},  {c240, u"AP", u"20"},  {c240, u"CH", u"97"},  {c240, u"ND", u"98"},
      {c240, u" DM ", u"02"}, {c240, u"17", u"17"}, {c240, u" 17", u"17"}, {c240, u"dm", u"02"},
      {c240, u"LC", u"07"},  {c240, u"BCC", u"31"}, {c240, u"BDP", u"32"}, {c240, u"30", nullptr},
      {c240, u"01", nullptr},
      {c400, u"DM", u"01"},  {c400, u"NP", u"02"},  {c400, u"NS", u"03"},  {c400, u"RC", u"05"},
      {c400, u"DS", u"06"},  {c400, u"LC", u"07"},  {c400, u"BDP", u"08"}, {c400, u"BCC", u"19"},
      {c400, u" NP", u"02"}, {c400, u"19", u"19"},  {c400, u"XX", nullptr}, {c400, u"X", nullptr},
      {c400, u"DMI", nullptr},
  };
  // Refused naming the argument: a kind the family's table does not hold (the CNAB 400 detail
  // wrote one of up to two characters as typed).
  for (const Caso& caso : casos) {
    Familia(caso.familia);
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(caso.especie);
    const std::u16string obtido = ValorOuFalha([&] { return Santander().DefineEspecieDoc(t); });
    if (caso.codigo)
      EXPECT_EQ(obtido, caso.codigo) << ToUtf8(caso.especie);
    else
      EXPECT_TRUE(obtido.starts_with(u"Espécie do documento (pEspecieDoc) \"" + std::u16string(caso.especie) +
                                     u"\" inválida para o BANCO SANTANDER: as espécies do banco são DM ("))
          << ToUtf8(obtido);
  }
}

TEST_F(SantanderNossoNumero, InstrucoesDeProtesto) {
  using enum TZuvoTipoDiasIntrucao;
  struct Caso {
    const char* caso;
    TZuvoLayoutRemessa familia;
    int diasProtesto;
    TZuvoTipoDiasIntrucao tipoDias;
    const char16_t *instrucao1, *instrucao2;
    const char16_t* campo;
    const char16_t *depois1, *depois2;
  } casos[] = {
      {"protest code kept", c240, 5, diCorridos, u"9", u"", u"9052", u"9", u"2"},
      {"unknown code, calendar days", c240, 5, diCorridos, u"X", u"", u"1052", u"1", u"2"},
      {"unknown code, working days", c240, 5, diUteis, u"06", u" 3 ", u"2053", u"2", u"3"},
      {"no protest", c240, 0, diCorridos, u" 7 ", u"1", u"0001", u"0", u"1"},
      {"99 days", c240, 99, diCorridos, u"3", u"2", u"3992", u"3", u"2"},
      {"both instructions empty", c400, 10, diCorridos, u"", u"", u"10", u"06", u""},
      {"first instruction taken", c400, 10, diCorridos, u"02", u"", u"10", u"02", u"06"},
      {"protest already asked", c400, 10, diCorridos, u"02", u" 06", u"10", u"02", u" 06"},
      {"no protest", c400, 0, diCorridos, u"02", u"", u"00", u"02", u""},
  };
  for (const Caso& caso : casos) {
    Familia(caso.familia);
    TZuvoTitulo& t = Titulo();
    t.SetTipoDiasProtesto(caso.tipoDias);
    t.SetDiasDeProtesto(caso.diasProtesto);
    t.SetInstrucao1(caso.instrucao1);
    t.SetInstrucao2(caso.instrucao2);
    EXPECT_EQ(Santander().InstrucoesProtesto(t), caso.campo) << caso.caso;
    std::u16string instrucao1, instrucao2;
    Santander().Instrucoes(t, instrucao1, instrucao2);
    EXPECT_EQ(instrucao1, caso.depois1) << caso.caso;
    EXPECT_EQ(instrucao2, Trim(caso.depois2)) << caso.caso;
    // The record's instructions are worked out apart: the title keeps the host's.
    EXPECT_EQ(t.Instrucao1(), caso.instrucao1) << caso.caso;
    EXPECT_EQ(t.Instrucao2(), caso.instrucao2) << caso.caso;
  }

  // CNAB 400: a protest date on the due date is no protest.
  TZuvoTitulo& noDia = Titulo();
  noDia.SetDataProtesto(noDia.Vencimento());
  EXPECT_EQ(Santander().InstrucoesProtesto(noDia), u"00");
  EXPECT_EQ(noDia.Instrucao1(), u"");

  // CNAB 240: a write-off code other than 1, 2 or 3 stops the record.
  Familia(c240);
  TZuvoTitulo& t = Titulo();
  t.SetInstrucao1(u" 9 ");
  t.SetInstrucao2(u" 4 ");
  EXPECT_EQ(Falha([&] { Santander().InstrucoesProtesto(t); }), u"Código de Baixa/Devolução informado incorretamente!");
  EXPECT_EQ(t.Instrucao2(), u" 4 ");

  // The days travel in two digits: more is refused, never cut.
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    Familia(familia);
    t.SetInstrucao2(u"");
    t.SetDiasDeProtesto(120);
    EXPECT_EQ(Falha([&] { Santander().InstrucoesProtesto(t); }),
              u"Protesto em 120 dias após o vencimento: a instrução comporta no máximo 99 dias");
  }
}

TEST_F(SantanderNossoNumero, CaracteristicaTipoDeDiasECarteira) {
  using enum TZuvoCaracTitulo;
  struct {
    TZuvoCaracTitulo carac;
    const char16_t* codigo;
  } caracteristicas[] = {{tcSimples, u"1"},  {tcVinculada, u"5"},        {tcCaucionada, u"3"},
                         {tcDescontada, u"4"}, {tcVendor, u"1"},          {tcDireta, u"5"},
                         {tcSimplesRapComReg, u"5"}, {tcCaucionadaRapComReg, u"6"}, {tcDiretaEspecial, u"1"}};
  TZuvoTitulo& t = Titulo();
  for (const auto& c : caracteristicas) {
    t.SetCaracTitulo(c.carac);
    EXPECT_EQ(Santander().DefineCaracTitulo(t), c.codigo) << ToUtf8(EnumName(c.carac));
  }

  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  EXPECT_EQ(Santander().DefineTipoDiasProtesto(t), u"1");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  EXPECT_EQ(Santander().DefineTipoDiasProtesto(t), u"2");

  for (const auto& [tipo, codigo] : {std::pair{TZuvoTipoCarteira::tctRegistrada, u"1"},
                                     std::pair{TZuvoTipoCarteira::tctSimples, u"2"},
                                     std::pair{TZuvoTipoCarteira::tctEletronica, u"2"}}) {
    Cedente().SetTipoCarteira(tipo);
    EXPECT_EQ(Santander().DefineTipoCarteira(t), codigo);
  }
}

TEST_F(SantanderNossoNumero, CodigoDaCarteiraCnab400) {
  using enum TZuvoResponEmissao;
  struct Caso {
    TZuvoResponEmissao respon;
    const char16_t* carteira;
    const char16_t* codigo;
  } casos[] = {
      {tbCliEmite, u"101", u"5"},   {tbCliEmite, u"5", u"5"},     {tbBancoEmite, u"101", u"1"},
      {tbBancoEmite, u"005", u"1"}, {tbBancoEmite, u"201", u"6"}, {tbCliEmite, u"6", u"6"},
      {tbCliEmite, u"102", u"4"},   {tbCliEmite, u"4", u"4"},     {tbCliEmite, u"9", u"0"},
      {tbCliEmite, u"301", u"3"},   {tbCliEmite, u"", u"0"},      {tbBancoReemite, u"101", u"5"},
  };
  for (const Caso& caso : casos) {
    Cedente().SetResponEmissao(caso.respon);
    TZuvoTitulo& t = Titulo();
    t.SetCarteira(caso.carteira);
    EXPECT_EQ(Santander().DefineCarteira(t), caso.codigo) << ToUtf8(caso.carteira) << " " << ToUtf8(EnumName(caso.respon));
  }
}

}  // namespace
}  // namespace tavro::teste_santander
