// Banco do Brasil CNAB 240 remittance: file and batch headers, segments P, Q, R and S, and the
// trailers with their record counts.

#include <vector>

#include "banks/brasil_ambiente.h"
#include "core/registro.h"

namespace tavro::teste_bb {
namespace {

std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

class Remessa240 : public AmbienteBrasil {
 protected:
  // The records in file order, as the driver collects them (one entry for the headers, one per
  // title, one for the trailers) and splits them into lines.
  std::vector<std::u16string> Gerar(std::initializer_list<TZuvoTitulo*> titulos, int numero = 7) {
    TStringList entradas;
    entradas.Add(BB().GerarRegistroHeader240(numero));
    for (TZuvoTitulo* t : titulos) entradas.Add(BB().GerarRegistroTransacao240(*t));
    entradas.Add(BB().GerarRegistroTrailler240(entradas));
    TStringList linhas;
    linhas.SetText(entradas.Text());
    std::vector<std::u16string> out(linhas.begin(), linhas.end());
    for (const std::u16string& l : out) EXPECT_EQ(l.size(), 240u);
    return out;
  }
};

TEST_F(Remessa240, HeadersColumnByColumn) {
  Cedente().SetNomeCedente(u"Açúcar & Cia Ltda");
  TZuvoTitulo& t = Titulo(u"17", u"1");
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 7u);

  const std::u16string& a = r[0];
  EXPECT_EQ(LerCampo(a, 1, 17), u"001" u"0000" u"0" + Brancos(9));
  EXPECT_EQ(LerCampo(a, 18, 52), u"2" u"11222333000181" u"001234567" u"0014" u"17" u"019" u"  ");
  EXPECT_EQ(LerCampo(a, 53, 72), u"01234" u"5" u"000012345678" u"9" u" ");
  EXPECT_EQ(LerCampo(a, 73, 102), u"ACUCAR & CIA LTDA" + Brancos(13));
  EXPECT_EQ(LerCampo(a, 103, 132), u"BANCO DO BRASIL" + Brancos(15));
  EXPECT_EQ(LerCampo(a, 133, 171), Brancos(10) + u"1" u"15032024" u"102030" u"000007" u"030" u"00000");
  EXPECT_EQ(LerCampo(a, 172, 240), Brancos(20) + Zeros(20) + Brancos(11) + u"CSP" u"000" + Brancos(12));

  const std::u16string& l = r[1];
  EXPECT_EQ(LerCampo(l, 1, 17), u"001" u"0001" u"1" u"R" u"01" u"  " u"020" u" ");
  EXPECT_EQ(LerCampo(l, 18, 73), u"2" u"011222333000181" u"001234567" u"0014" u"17" u"019" u"  " u"01234" u"5"
                                 u"000012345678" u"9" u" ");
  // The batch header keeps the name as given.
  EXPECT_EQ(LerCampo(l, 74, 103), u"Açúcar & Cia Ltda" + Brancos(13));
  EXPECT_EQ(LerCampo(l, 104, 240), Brancos(80) + u"00000007" u"15032024" + Zeros(8) + Brancos(33));
}

TEST_F(Remessa240, FileAndBatchVersions) {
  struct {
    int arquivo;
    const char16_t* versoes;
    const char16_t* csp;
  } casos[] = {
      {0, u"030020", u"CSP000"}, {30, u"030020", u"CSP000"}, {40, u"040030", u"      "},
      {80, u"080040", u"      "}, {82, u"082041", u"      "}, {83, u"083042", u"      "},
      {84, u"084043", u"      "}, {87, u"087045", u"      "}, {85, u"030020", u"CSP000"},
  };
  TZuvoTitulo& t = Titulo(u"17", u"1");
  for (const auto& c : casos) {
    BB().SetLayoutVersaoArquivo(c.arquivo);
    const auto r = Gerar({&t});
    EXPECT_EQ(LerCampo(r[0], 164, 166) + LerCampo(r[1], 14, 16), c.versoes) << c.arquivo;
    EXPECT_EQ(LerCampo(r[0], 223, 228), c.csp) << c.arquivo;
  }
}

TEST_F(Remessa240, SegmentsOfARegistrationColumnByColumn) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  const auto r = Gerar({&t});

  const std::u16string& p = r[2];
  EXPECT_EQ(LerCampo(p, 1, 17), u"001" u"0001" u"3" u"00001" u"P" u" " u"01");
  EXPECT_EQ(LerCampo(p, 18, 37), u"01234" u"5" u"000012345678" u"9" u" ");
  EXPECT_EQ(LerCampo(p, 38, 57), u"12345670000000001" + Brancos(3));
  // Wallet 17 of a simple title: code 7; tradicional document; the beneficiary issues.
  EXPECT_EQ(LerCampo(p, 58, 62), u"7" u"1" u"1" u"22");
  EXPECT_EQ(LerCampo(p, 63, 77), u"DOC-1" + Brancos(10));
  EXPECT_EQ(LerCampo(p, 78, 117), u"10042024" u"000000000123456" u"00000 " u"02" u"N" u"15032024");
  EXPECT_EQ(LerCampo(p, 118, 195), u"3" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15));
  EXPECT_EQ(LerCampo(p, 196, 220), u"SEU-1" + Brancos(20));
  // 224-227 are zeros, as the manual asks of a field the bank does not read.
  EXPECT_EQ(LerCampo(p, 221, 240), u"3" u"00" u"0" u"000" u"09" + Zeros(10) + u" ");

  const std::u16string& q = r[3];
  EXPECT_EQ(LerCampo(q, 1, 17), u"001" u"0001" u"3" u"00002" u"Q" u" " u"01");
  EXPECT_EQ(LerCampo(q, 18, 73), u"1" u"000012345678909" u"Maria da Silva" + Brancos(26));
  EXPECT_EQ(LerCampo(q, 74, 113), u"Rua das Flores 100 Apto 1" + Brancos(15));
  EXPECT_EQ(LerCampo(q, 114, 153), u"Centro" + Brancos(9) + u"70000100" + u"Brasilia" + Brancos(7) + u"DF");
  EXPECT_EQ(LerCampo(q, 154, 240), u"0" + Zeros(15) + Brancos(40) + u"000" + Brancos(28));

  const std::u16string& s = r[4];
  EXPECT_EQ(LerCampo(s, 1, 17), u"001" u"0001" u"3" u"00003" u"R" u" " u"01");
  EXPECT_EQ(LerCampo(s, 18, 89), u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) +
                                     Zeros(15));
  EXPECT_EQ(LerCampo(s, 90, 240), Brancos(10) + Brancos(40) + Brancos(60) + Zeros(32) + Brancos(9));

  // The codes are the record's: the title keeps the host's kind and no interest code, so interest
  // added before the next file is written with its own.
  EXPECT_EQ(t.EspecieDoc(), u"DM");
  EXPECT_EQ(t.CodigoMora(), u"");
  EXPECT_EQ(LerCampo(Gerar({&t})[2], 107, 108), u"02");
  t.SetValorMoraJuros(Currency::FromCents(150));
  EXPECT_EQ(LerCampo(Gerar({&t})[2], 118, 118), u"1");
}

TEST_F(Remessa240, TitleByEmailGetsSegmentSAndTheTrailersCountEveryRecord) {
  TZuvoTitulo& email = Titulo(u"17", u"1");
  email.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBancoEmail);
  email.Sacado().SetEmail(u"maria@example.com");
  TZuvoTitulo& papel = Titulo(u"17", u"2");
  const auto r = Gerar({&email, &papel});
  // File header, batch header, P Q R S, P Q R, batch trailer, file trailer.
  ASSERT_EQ(r.size(), 11u);
  std::u16string sequencia;
  for (size_t i = 2; i <= 8; ++i) sequencia += LerCampo(r[i], 9, 14) + u" ";
  EXPECT_EQ(sequencia, u"00001P 00002Q 00003R 00004S 00005P 00006Q 00007R ");

  EXPECT_EQ(LerCampo(r[5], 18, 20), u"8" u"00");
  EXPECT_EQ(LerCampo(r[5], 21, 160), u"maria@example.com" + Brancos(123));
  EXPECT_EQ(LerCampo(r[5], 161, 240), u"00" + Brancos(78));
  // The bank issues and sends the boleto by e-mail.
  EXPECT_EQ(LerCampo(r[2], 61, 62), u"22");

  // The batch holds 9 records (its header, seven segments, its trailer), the file 11.
  EXPECT_EQ(r[9], u"001" u"0001" u"5" + Brancos(9) + u"000009" + Zeros(92) + Brancos(8) + Brancos(117));
  EXPECT_EQ(r[10], u"001" u"9999" u"9" + Brancos(9) + u"000001" u"000011" + Brancos(6) + Brancos(205));
}

TEST_F(Remessa240, ARemittanceThatStoppedHalfWayLeavesNoCountBehind) {
  TZuvoTitulo& email = Titulo(u"17", u"1");
  email.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBancoEmail);
  BB().GerarRegistroHeader240(1);
  BB().GerarRegistroTransacao240(email);
  // No trailer: the run stopped. The next one starts from its own header.
  TZuvoTitulo& papel = Titulo(u"17", u"2");
  const auto r = Gerar({&papel});
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(LerCampo(r[2], 9, 13), u"00001");
  EXPECT_EQ(LerCampo(r[5], 18, 23), u"000005");
  EXPECT_EQ(LerCampo(r[6], 24, 29), u"000007");
}

// C026/C027: the bank takes a protest in calendar days (6 to 29, 35 or 40) with code 1, in business
// days (the 3rd, 4th or 5th) with code 2, and no other; its code 8, a negative listing, it does not
// take. The kind of the days is the title's (TipoDiasProtesto), as its boleto prints it.
TEST_F(Remessa240, ProtestAndNegativeListing) {
  using enum TZuvoTipoDiasIntrucao;
  struct {
    TZuvoCodigoNegativacao codigo;
    TZuvoTipoDiasIntrucao tipo;
    int diasProtesto;
    int diasNegativacao;
    const char16_t* campo;  // or the refusal
  } casos[] = {
      {TZuvoCodigoNegativacao::cnNaoProtestar, diCorridos, 6, 0, u"300"},
      {TZuvoCodigoNegativacao::cnProtestarCorrido, diCorridos, 6, 0, u"106"},
      {TZuvoCodigoNegativacao::cnNenhum, diUteis, 5, 0, u"205"},
      {TZuvoCodigoNegativacao::cnNenhum, diCorridos, 0, 0, u"300"},
      {TZuvoCodigoNegativacao::cnNenhum, diCorridos, 15, 0, u"115"},
      {TZuvoCodigoNegativacao::cnNenhum, diCorridos, 40, 0, u"140"},
      {TZuvoCodigoNegativacao::cnProtestarCorrido, diCorridos, 5, 0,
       u"Protesto (5 dias corridos): o registro do Banco do Brasil só recebe protesto de 6 a 29, 35 ou 40 dias "
       u"corridos, ou no 3º, 4º ou 5º dia útil"},
      {TZuvoCodigoNegativacao::cnNenhum, diUteis, 7, 0,
       u"Protesto (7 dias úteis): o registro do Banco do Brasil só recebe protesto de 6 a 29, 35 ou 40 dias "
       u"corridos, ou no 3º, 4º ou 5º dia útil"},
      {TZuvoCodigoNegativacao::cnNegativar, diCorridos, 0, 10,
       u"O Banco do Brasil não recebe a negativação no arquivo de remessa: o registro do título não tem campo para "
       u"isso"},
  };
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(u"17", u"1");
    t.SetCodigoNegativacao(c.codigo);
    t.SetTipoDiasProtesto(c.tipo);
    if (c.diasProtesto) t.SetDiasDeProtesto(c.diasProtesto);
    if (c.diasNegativacao) t.SetDiasDeNegativacao(c.diasNegativacao);
    std::u16string campo;
    try {
      campo = LerCampo(Gerar({&t})[2], 221, 223);
    } catch (const Exception& e) {
      campo = e.Message();
    }
    EXPECT_EQ(ToUtf8(campo), ToUtf8(c.campo));
  }
}

TEST_F(Remessa240, BankNumberedWalletsSendZerosUntilNumbered) {
  Cedente().SetConvenio(u"123456");
  Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  TZuvoTitulo& t = Titulo(u"17", u"0");
  EXPECT_EQ(LerCampo(Gerar({&t})[2], 38, 57), Zeros(20));
  // 3*9+2*8+1*7+6*4+5*3+4*2+3*9+2*8+1*7 = 147, remainder 4.
  t.SetNossoNumero(u"123");
  const auto r = Gerar({&t});
  EXPECT_EQ(LerCampo(r[2], 38, 57), u"123456001234" + Brancos(8));
  // The bank issues: "11" without e-mail.
  EXPECT_EQ(LerCampo(r[2], 61, 62), u"11");
}

TEST_F(Remessa240, InterestDiscountsFineAndWriteOff) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetPercentualMulta(2);
  t.Mensagem().Add(u"Não receber após o vencimento");
  const auto r = Gerar({&t});
  EXPECT_EQ(t.CodigoMora(), u"");
  EXPECT_EQ(LerCampo(r[2], 118, 165),
            u"1" u"11042024" u"000000000000150" u"2" u"01042024" u"000000000001000");
  // The bank's manual has zeros in 224-227, a field its system does not read: the title is written
  // off as the wallet is registered, and a write-off date is refused rather than lost.
  EXPECT_EQ(LerCampo(r[2], 224, 227), u"0000");
  t.SetDataBaixa(t.Vencimento() + 60);
  try {
    Gerar({&t});
    ADD_FAILURE() << "write-off date accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"O Banco do Brasil não recebe a data de baixa no arquivo de remessa CNAB 240: o banco "
                           u"baixa o título no prazo cadastrado na carteira do beneficiário");
  }
  t.SetDataBaixa(0);
  // The second and third discounts are "Campo não tratado. Informar Zeros": a title with one is
  // refused, naming it.
  EXPECT_EQ(LerCampo(r[4], 18, 65), Zeros(48));
  t.SetValorDesconto2(Currency::FromCents(500));
  t.SetDataDesconto2(EncodeDate(2024, 4, 5));
  try {
    Gerar({&t});
    ADD_FAILURE() << "second discount accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"O Banco do Brasil não recebe o segundo desconto no arquivo de remessa: o registro do "
                           u"título não tem campo para isso");
  }
  t.SetValorDesconto2(Currency());
  // A fine without its own date starts the day after the due date.
  EXPECT_EQ(LerCampo(r[4], 66, 89), u"2" u"11042024" u"000000000000200");
  EXPECT_EQ(LerCampo(r[4], 100, 139), u"Não receber após o vencimento" + Brancos(11));
  // Beside a guarantor the bank takes no Mensagem 3 (note 13): the line is printed only.
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Ltda");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"11222333000181");
  EXPECT_EQ(LerCampo(Gerar({&t})[4], 100, 139), Brancos(40));
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"");
  // A discount without a date runs to the due date, in its own kind: code 3 would grant it again
  // for every day paid early.
  t.SetDataDesconto(0);
  EXPECT_EQ(LerCampo(Gerar({&t})[2], 142, 150), u"2" u"10042024");
  // Interest and fine dated on the due date run from the day after it, the day written (G074 takes
  // no other, C019 "Não há carência de juros"); interest from a later day is refused, not moved.
  t.SetDataMoraJuros(t.Vencimento());
  t.SetDataMulta(t.Vencimento());
  const auto noVencimento = Gerar({&t});
  EXPECT_EQ(LerCampo(noVencimento[2], 118, 126), u"1" u"11042024");
  EXPECT_EQ(LerCampo(noVencimento[4], 66, 74), u"2" u"11042024");
  t.SetDataMoraJuros(t.Vencimento() + 5);
  try {
    Gerar({&t});
    ADD_FAILURE() << "interest date accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"O Banco do Brasil não recebe a data dos juros de mora no arquivo de remessa (juros a "
                           u"partir de 15/04/2024): o banco cobra os juros a partir do dia seguinte ao vencimento");
  }
}

TEST_F(Remessa240, WalletCodeAndMovement) {
  struct {
    const char16_t* carteira;
    TZuvoCaracTitulo carac;
    const char16_t* codigo;
  } casos[] = {
      {u"11", TZuvoCaracTitulo::tcSimples, u"1"},   {u"12", TZuvoCaracTitulo::tcSimples, u"1"},
      {u"17", TZuvoCaracTitulo::tcVinculada, u"2"}, {u"11", TZuvoCaracTitulo::tcCaucionada, u"3"},
      {u"17", TZuvoCaracTitulo::tcDescontada, u"4"}, {u"31", TZuvoCaracTitulo::tcSimples, u"1"},
      {u"51", TZuvoCaracTitulo::tcVendor, u"5"},    {u"17", TZuvoCaracTitulo::tcVendor, u"7"},
  };
  Cedente().SetConvenio(u"1234");
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(c.carteira, u"1");
    t.SetCaracTitulo(c.carac);
    EXPECT_EQ(LerCampo(Gerar({&t})[2], 58, 58), c.codigo) << ToUtf8(c.carteira);
  }
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarOutrosDados);
  t.SetDataBaixa(t.Vencimento() + 10);
  const auto r = Gerar({&t});
  for (size_t i = 2; i <= 4; ++i) EXPECT_EQ(LerCampo(r[i], 16, 17), u"31");
  // No write-off days: the bank reads none.
  EXPECT_EQ(LerCampo(r[2], 224, 227), u"0000");
}

}  // namespace
}  // namespace tavro::teste_bb
