// Barcode, due-date factor, digitable line and nosso número digit of the layout base class.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "support/febraban_digitos.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

// A bank 001 layout whose free field is fixed, as in the worked example of the barcode rules;
// built in a text of its own, or, as a layout that answers every barcode does, in one the base
// has kept.
class LayoutDeTeste : public TZuvoBancoClass {
 public:
  explicit LayoutDeTeste(TZuvoBanco* owner, bool campoNoTextoGuardado = false)
      : TZuvoBancoClass(owner), fCampoNoTextoGuardado(campoNoTextoGuardado) {
    fpNumero = 1;
  }
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo&) override {
    static constexpr std::u16string_view kCampo = u"0000001234567890123456717";
    if (!fCampoNoTextoGuardado) return std::u16string(kCampo);
    std::u16string campo = TextoParaMontar();
    campo.append(kCampo);
    return campo;
  }

 private:
  bool fCampoNoTextoGuardado;
};

struct CasoFator {
  int ano, mes, dia;
  const char16_t* fator;
};

class FatorVencimento : public ::testing::TestWithParam<CasoFator> {};

TEST_P(FatorVencimento, CyclesOf9000DaysFrom3July2000) {
  TZuvoBoleto boleto;
  const CasoFator& c = GetParam();
  EXPECT_EQ(boleto.Banco().BancoClass().CalcularFatorVencimento(EncodeDate(c.ano, c.mes, c.dia)), c.fator);
}

INSTANTIATE_TEST_SUITE_P(Tabela, FatorVencimento,
                         ::testing::Values(CasoFator{2000, 7, 3, u"1000"}, CasoFator{2025, 2, 21, u"9999"},
                                           CasoFator{2025, 2, 22, u"1000"}, CasoFator{2024, 1, 1, u"9582"},
                                           CasoFator{1997, 10, 8, u"0001"}, CasoFator{1997, 10, 7, u"0000"},
                                           CasoFator{1975, 11, 13, u"0000"}, CasoFator{1990, 1, 1, u"0000"},
                                           CasoFator{1975, 11, 12, u"1000"}));

TEST(FatorVencimento, ZeroDateIsFourZeros) {
  TZuvoBoleto boleto;
  EXPECT_EQ(boleto.Banco().BancoClass().CalcularFatorVencimento(0), u"0000");
}

// The day of the due date, its hours dropped, against the days a factor represents (08/10/1997 to
// 13/10/2049) and the window of 3000 days before the day it is read and 5500 after, that day's
// hours kept: each end taken, the day past it refused, in that order where both apply.
TEST(FatorVencimento, DueDayAgainstTheFactorsDaysAndTheWindow) {
  struct Caso {
    TDateTime vencimento, hoje;
    const char16_t* recusa;  // how the refusal starts; nullptr where the due date is taken
  };
  const TDateTime hoje = EncodeDate(2024, 1, 1), tarde = EncodeDate(2049, 1, 1);
  const TDateTime primeiro = EncodeDate(1997, 10, 8), ultimo = EncodeDate(2049, 10, 13);
  const char16_t* kAlcance = u"fora do alcance do fator de vencimento";
  const char16_t* kJanela = u"fora da janela do fator de vencimento";
  const Caso casos[] = {
      {hoje - 3000 + 0.25, hoje, nullptr},
      {hoje + 5500 + 0.75, hoje, nullptr},
      {hoje - 3001 + 0.75, hoje, kJanela},
      {hoje + 5501, hoje, kJanela},
      {hoje - 3000 + 0.75, hoje + 0.5, kJanela},
      {hoje + 5500 + 0.75, hoje - 0.5, kJanela},
      {primeiro - 0.5, hoje, kAlcance},
      {primeiro - 1 + 0.5, primeiro + 10, kAlcance},
      {primeiro + 0.5, primeiro + 10, nullptr},
      {ultimo + 0.9, tarde, nullptr},
      {ultimo + 1, tarde, kAlcance},
      {ultimo + 1, hoje, kAlcance},
  };
  for (const Caso& c : casos) {
    TZuvoBoleto boleto;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetVencimento(c.vencimento);
    const std::string onde = ToUtf8(DateToStr(c.vencimento)) + " read on " + ToUtf8(DateToStr(c.hoje));
    try {
      TZuvoBancoClass::ValidarFatorVencimentoNoDia(t, c.hoje);
      EXPECT_EQ(c.recusa, nullptr) << onde << " taken";
    } catch (const Exception& e) {
      ASSERT_NE(c.recusa, nullptr) << onde << ": " << ToUtf8(e.Message());
      EXPECT_TRUE(e.Message().starts_with(u"Vencimento (pVencimento) " + DateToStr(c.vencimento) + u" " + c.recusa))
          << onde << ": " << ToUtf8(e.Message());
    }
  }
}

// Modulo 10 with weights 2,1 from the right, products above 9 summed by digits (FEBRABAN).
int Modulo10(const std::u16string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    int p = (*it - u'0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

TEST(CodigoBarras, WorkedExampleAndItsDigitableLine) {
  TZuvoBoleto boleto;
  LayoutDeTeste layout(&boleto.Banco());
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetVencimento(EncodeDate(2024, 1, 1));
  t.SetValorDocumento(Currency::FromCents(12345));
  const std::u16string cb = layout.MontarCodigoBarras(t);
  EXPECT_EQ(cb, u"00196958200000123450000001234567890123456717");
  const std::u16string linha = layout.MontarLinhaDigitavel(cb, &t);
  EXPECT_EQ(linha, u"00190.00009 01234.567897 01234.567178 6 95820000012345");
  // The three field digits, recomputed independently.
  EXPECT_EQ(linha[10] - u'0', Modulo10(u"001900000"));
  EXPECT_EQ(linha[23] - u'0', Modulo10(u"0123456789"));
  EXPECT_EQ(linha[36] - u'0', Modulo10(u"0123456717"));
}

// A text given back to the layout is only room for the next ones: the barcode, both kinds of line
// and the beneficiary's field come out as the first time whatever the texts given back held,
// longer or shorter than them, empty, or more of them than are kept; so too where the free field
// is built in a text kept and given back by the barcode once copied.
class TextosDevolvidos : public ::testing::TestWithParam<bool> {};

TEST_P(TextosDevolvidos, LeaveNothingInTheNextOnes) {
  TZuvoBoleto boleto;
  boleto.Cedente().SetAgencia(u"1234");
  boleto.Cedente().SetConta(u"56789");
  LayoutDeTeste layout(&boleto.Banco(), GetParam());
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetVencimento(EncodeDate(2024, 1, 1));
  t.SetValorDocumento(Currency::FromCents(12345));
  const std::u16string cb = u"00196958200000123450000001234567890123456717";
  const std::u16string linha = u"00190.00009 01234.567897 01234.567178 6 95820000012345";
  const std::u16string curto = cb.substr(0, 43);
  const std::u16string linhaCurta = layout.MontarLinhaDigitavel(curto, nullptr);
  const std::u16string campo = layout.MontarCampoCodigoCedente(t);
  const std::vector<std::vector<std::u16string>> devolvidos = {
      {std::u16string(200, u'X'), std::u16string(60, u'Y'), std::u16string(50, u'Z')},
      {u"", u"AB", std::u16string(9, u'W')},
      {std::u16string(30, u'V'), u"", std::u16string(100, u'U'), u"T", std::u16string(45, u'S')},
  };
  for (const std::vector<std::u16string>& textos : devolvidos) {
    for (std::u16string texto : textos) layout.DevolverTexto(std::move(texto));
    EXPECT_EQ(layout.MontarCampoCodigoCedente(t), campo);
    EXPECT_EQ(layout.MontarLinhaDigitavel(curto, nullptr), linhaCurta);
    const std::u16string feito = layout.MontarCodigoBarras(t);
    EXPECT_EQ(feito, cb);
    EXPECT_EQ(layout.MontarLinhaDigitavel(feito, &t), linha);
    // Given back as the title data give it back, and built again in the blocks it had.
    layout.DevolverTexto(std::u16string(feito));
    EXPECT_EQ(layout.MontarCodigoBarras(t), cb);
  }
}

INSTANTIATE_TEST_SUITE_P(CampoLivre, TextosDevolvidos, ::testing::Bool());

TEST(CodigoBarras, LineFieldDigitsWeighEveryPlace) {
  TZuvoBoleto boleto;
  TZuvoBancoClass& b = boleto.Banco().BancoClass();
  // Every digit, a letter and a blank in each place of a whole barcode and of one a character
  // short, and in every place at once (all nines give each field its largest sum); the line is
  // laid out here by hand and each field's digit recomputed independently, a letter or a blank
  // counting as a zero but printed as it is.
  const auto campo = [](const std::u16string& cb, size_t inicio) {
    return inicio == 0 ? cb.substr(0, 3) + u"9" + cb.substr(19, 5) : cb.substr(inicio, 10);
  };
  for (const size_t tamanho : {size_t{44}, size_t{43}}) {
    for (size_t i = 0; i <= tamanho; ++i) {
      for (const char16_t c : std::u16string_view(u"123456789P ")) {
        const bool todos = i == tamanho;
        std::u16string cb(tamanho, todos ? c : u'0');
        if (!todos) cb[i] = c;
        std::u16string digitos = cb;
        if (c == u'P' || c == u' ') std::replace(digitos.begin(), digitos.end(), c, u'0');
        std::u16string esperado;
        for (const size_t inicio : {size_t{0}, size_t{24}, size_t{34}}) {
          const std::u16string texto = campo(cb, inicio);
          esperado += texto.substr(0, 5) + u"." + texto.substr(5) +
                      static_cast<char16_t>(u'0' + Modulo10(campo(digitos, inicio))) + u" ";
        }
        esperado += cb.substr(4, 1) + u" " + cb.substr(5, 14);
        EXPECT_EQ(b.MontarLinhaDigitavel(cb, nullptr), esperado) << tamanho << " " << i << " " << static_cast<char>(c);
      }
    }
  }
}

TEST(CodigoBarras, PlainBaseObjectHasNoFreeField) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t), u"0009500000000000000");
  // Past the end of a short barcode the line is simply shorter.
  EXPECT_NO_THROW(boleto.Banco().MontarLinhaDigitavel(u"0009500000000000000", &t));
  // By hand: "0009" (digit 1), two empty fields (digit 0), general digit 5, the rest as it is.
  EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(u"0009500000000000000", &t), u"0009.1 .0 .0 5 00000000000000");
}

TEST(CodigoBarras, GeneralDigitIsNeverZero) {
  TZuvoBoleto boleto;
  TZuvoBancoClass& b = boleto.Banco().BancoClass();
  // 43 zeros weigh 0: remainder 0 gives "1"; "0...01" weighs 2, remainder 2, digit 9.
  EXPECT_EQ(b.CalcularDigitoCodigoBarras(std::u16string(43, u'0')), u"1");
  EXPECT_EQ(b.CalcularDigitoCodigoBarras(std::u16string(42, u'0') + u"1"), u"9");
  // "...05" weighs 10, remainder 10, 11 - 10 = 1; "...06" weighs 12, remainder 1 -> "1".
  EXPECT_EQ(b.CalcularDigitoCodigoBarras(std::u16string(42, u'0') + u"6"), u"1");
}

TEST(CodigoBarras, GeneralDigitWeighsEveryPlaceFromTheRight) {
  TZuvoBoleto boleto;
  TZuvoBancoClass& b = boleto.Banco().BancoClass();
  // A 7 in each place of a barcode's 43, and of bodies of other lengths, against the independent
  // calculator; a letter counts as a zero wherever it stands.
  for (const size_t tamanho : {size_t{43}, size_t{18}, size_t{44}, size_t{70}}) {
    for (size_t i = 0; i < tamanho; ++i) {
      std::u16string corpo(tamanho, u'0');
      corpo[i] = u'7';
      const std::u16string esperado(1, static_cast<char16_t>(u'0' + teste::DigitoGeralFebraban(corpo)));
      EXPECT_EQ(b.CalcularDigitoCodigoBarras(corpo), esperado) << tamanho << " " << i;
      corpo[(i + 1) % tamanho] = u'P';
      EXPECT_EQ(b.CalcularDigitoCodigoBarras(corpo), esperado) << tamanho << " " << i;
      corpo[(i + 1) % tamanho] = u' ';
      EXPECT_EQ(b.CalcularDigitoCodigoBarras(corpo), esperado) << tamanho << " " << i;
    }
  }
  // The greatest sum a barcode can have, every place a 9.
  const std::u16string noves(43, u'9');
  EXPECT_EQ(b.CalcularDigitoCodigoBarras(noves),
            std::u16string(1, static_cast<char16_t>(u'0' + teste::DigitoGeralFebraban(noves))));
}

TEST(CodigoBarras, BankNumberWiderThanThreeDigitsKeepsItsLeftmost) {
  // No layout has one; a number the three places cannot hold keeps its leftmost digits there, as
  // the general zero-padding does.
  class LayoutLargo : public LayoutDeTeste {
   public:
    explicit LayoutLargo(TZuvoBanco* owner) : LayoutDeTeste(owner) { fpNumero = 1234; }
  };
  TZuvoBoleto boleto;
  LayoutLargo layout(&boleto.Banco());
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetVencimento(EncodeDate(2024, 1, 1));
  t.SetValorDocumento(Currency::FromCents(12345));
  const std::u16string corpo = u"123995820000012345" u"0000001234567890123456717";
  const std::u16string digito(1, static_cast<char16_t>(u'0' + teste::DigitoGeralFebraban(corpo)));
  EXPECT_EQ(layout.MontarCodigoBarras(t), corpo.substr(0, 4) + digito + corpo.substr(4));
}

TEST(CodigoBarras, AmountThatDoesNotFitIsRefusedNotCut) {
  TZuvoBoleto boleto;
  LayoutDeTeste layout(&boleto.Banco());
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetValorDocumento(Currency::FromCents(9999999999));
  EXPECT_EQ(Copy(layout.MontarCodigoBarras(t), 10, 10), u"9999999999");
  t.SetValorDocumento(Currency::FromCents(10000000000));
  EXPECT_THROW(layout.MontarCodigoBarras(t), Exception);
  t.SetValorDocumento(Currency::FromCents(-1));
  EXPECT_THROW(layout.MontarCodigoBarras(t), Exception);
}

TEST(NossoNumero, BaseDigitIsModulo11OverWalletAndNumber) {
  TZuvoBoleto boleto;
  // A bank with two-digit wallets keeps "09"; the digit itself comes from the base rules.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUniprime);
  boleto.Banco().SetTamanhoMaximoNossoNum(10);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira(u"09");
  t.SetNossoNumero(u"0000000123");
  ASSERT_EQ(t.Carteira() + t.NossoNumero(), u"090000000123");
  LayoutDeTeste base(&boleto.Banco());
  // "090000000123" with weights 2..9 from the right weighs 52: 52 mod 11 = 8, 11 - 8 = 3.
  EXPECT_EQ(base.CalcularDigitoVerificador(t), u"3");
}

// Between calls the calculator shows the document of the last digit, whatever texts were given
// back before it and however long the document before it was.
TEST(NossoNumero, CalculatorKeepsTheLastDocument) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUniprime);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira(u"09");
  LayoutDeTeste base(&boleto.Banco());
  struct Caso {
    int tamanho;
    const char16_t* nossoNumero;
    const char16_t* documento;
    const char16_t* digito;
  };
  // "095": 5*2 + 9*3 = 37, 37 mod 11 = 4, 11 - 4 = 7. "090000000123" as above.
  for (const Caso& c : {Caso{10, u"0000000123", u"090000000123", u"3"}, Caso{1, u"5", u"095", u"7"},
                        Caso{10, u"0000000123", u"090000000123", u"3"}}) {
    base.DevolverTexto(std::u16string(40, u'8'));
    base.DevolverTexto(u"");
    boleto.Banco().SetTamanhoMaximoNossoNum(c.tamanho);
    t.SetNossoNumero(c.nossoNumero);
    EXPECT_EQ(base.CalcularDigitoVerificador(t), c.digito);
    EXPECT_EQ(base.Modulo().Documento(), c.documento);
  }
}

TEST(NossoNumero, BankIssuedTitlesCarryZeros) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTamanhoMaximoNossoNum(11);
  boleto.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetNossoNumero(u"123");
  std::u16string nn, dv;
  boleto.Banco().BancoClass().ValidaNossoNumeroResponsavel(nn, dv, t);
  EXPECT_EQ(nn, u"00000000000");
  EXPECT_EQ(dv, u"0");
}

TEST(CamposImpressos, BaseFields) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  boleto.Cedente().SetAgencia(u"1234");
  boleto.Cedente().SetConta(u"56789");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira(u"RG");
  EXPECT_EQ(banco.MontarCampoCodigoCedente(t), u"1234/0000056789");
  EXPECT_EQ(banco.MontarCampoCarteira(t), u"RG");
  EXPECT_EQ(banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do Não definido");
  EXPECT_EQ(t.LocalPagamento(), u"Pagar preferencialmente nas agencias do Não definido");
}

}  // namespace
