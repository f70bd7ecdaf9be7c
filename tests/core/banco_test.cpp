// The bank facade: layout replacement, values written into the layout, payment place cache and
// the bank kind of a return file's bank number.
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/cedente.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/types.h"

using namespace tavro;

namespace {

// A beneficiary of agency 1234 and account 1234567-0 of layout `tipo`, which every check of the
// beneficiary passes where the barcode asks.
void CedenteDoLeiaute(TZuvoBoleto& boleto, TZuvoTipoCobranca tipo) {
  boleto.Banco().SetTipoCobranca(tipo);
  TZuvoCedente& c = boleto.Cedente();
  c.SetAgencia(u"1234");
  c.SetConta(u"1234567");
  c.SetContaDigito(u"0");
}

// A title of the list due in ten days, of R$ 100,00, in `carteira`.
TZuvoTitulo& TituloNaCarteira(TZuvoBoleto& boleto, std::u16string_view carteira) {
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetVencimento(Date() + 10);
  t.SetValorDocumento(Currency::FromUnits(100));
  t.SetCarteira(carteira);
  return t;
}

// A title in `carteira` whose payer passes the payer's checks.
TZuvoTitulo& TituloComSacado(TZuvoBoleto& boleto, std::u16string_view carteira) {
  TZuvoTitulo& t = TituloNaCarteira(boleto, carteira);
  TZuvoSacado& s = t.Sacado();
  s.SetNomeSacado(u"PAGADOR");
  s.SetCNPJCPF(u"12345678909");
  s.SetUF(u"SP");
  s.SetCEP(u"01001000");
  return t;
}

TEST(Banco, FreshComponentHasNoBank) {
  TZuvoBoleto boleto;
  EXPECT_EQ(boleto.Banco().Numero(), 0);
  EXPECT_EQ(boleto.Banco().Nome(), u"Não definido");
  boleto.Banco().SetNumero(341);
  EXPECT_EQ(boleto.Banco().Numero(), 0);
}

TEST(Banco, SameKindKeepsValuesAnotherKindStartsAgain) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  const int original = banco.TamanhoMaximoNossoNum();
  banco.SetTamanhoMaximoNossoNum(5);
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 5);
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  EXPECT_EQ(banco.TamanhoMaximoNossoNum(), original);
}

TEST(Banco, DefaultPaymentPlaceFollowsTheBankHostTextSurvives) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  const std::u16string itau = banco.LocalPagamento();
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  EXPECT_NE(banco.LocalPagamento(), itau);
  EXPECT_EQ(banco.LocalPagamento(), banco.BancoClass().GetLocalPagamento());
  banco.SetLocalPagamento(u"Em qualquer banco   ");
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  EXPECT_EQ(banco.LocalPagamento(), u"Em qualquer banco");
}

// A title's data do not repeat the beneficiary's checks once they passed; any write to the
// beneficiary, or another layout, asks them again, also after a copy put an earlier state back.
TEST(Banco, TheBeneficiarysChecksRunAgainAfterAnyChange) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = boleto.Cedente();
  c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  c.SetCNPJCPF(u"43576788000191");
  c.SetNomeCedente(u"EMPRESA");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"3");
  c.SetConta(u"0123456");
  c.SetContaDigito(u"0");
  const auto recusa = [&](const char* caso) {
    EXPECT_THROW(ChecarDadosCedenteImpressos(boleto), Exception) << caso;
  };
  ChecarDadosCedenteImpressos(boleto);
  const TZuvoCedente sao = c;
  c.SetNomeCedente(u"");
  recusa("name cleared");
  c.SetNome(u"EMPRESA");
  ChecarDadosCedenteImpressos(boleto);
  c.SetAgenciaDigito(u"é");
  recusa("agency digit");
  EXPECT_THROW(ChecarDadosCedenteCodigoBarras(boleto), Exception);
  c = sao;
  ChecarDadosCedenteImpressos(boleto);
  c.SetCodigoCedente(u"12\x01" u"3");
  recusa("control character in a code");
  c = sao;
  // Santander's barcode takes the beneficiary's code, which this one has none of.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
  recusa("another layout");
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  ChecarDadosCedenteImpressos(boleto);
}

// The facade's barcode refuses a lettered beneficiary account in the words of the beneficiary's own
// check; the road of a caller that made that check first gives the same barcode once it passes.
TEST(Banco, TheBarcodeChecksTheBeneficiaryUnlessItsCallerDid) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = boleto.Cedente();
  c.SetAgencia(u"1234");
  c.SetConta(u"01234X6");
  TZuvoTitulo& t = TituloNaCarteira(boleto, u"09");
  t.SetNossoNumero(u"123");
  const auto mensagem = [](const auto& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return std::u16string();
  };
  const std::u16string recusa = mensagem([&] { ChecarDadosCedenteCodigoBarras(boleto); });
  ASSERT_FALSE(recusa.empty());
  EXPECT_EQ(mensagem([&] { banco.MontarCodigoBarras(t); }), recusa);
  c.SetConta(u"0123456");
  ChecarDadosCedenteCodigoBarras(boleto);
  const std::u16string codigo = banco.MontarCodigoBarras(t);
  EXPECT_EQ(codigo.size(), 44u);
  EXPECT_EQ(banco.MontarCodigoBarrasCedenteConferido(t), codigo);
}

// A title found sound is not checked again until something its answer depends on changes: the
// title, the layout, the family written or the beneficiary (Santander's wallet must agree with
// the beneficiary's modality), also when a copy puts an earlier beneficiary back.
TEST(Banco, TheTitlesChecksRunAgainAfterTheirSettingsChange) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
  TZuvoCedente& c = boleto.Cedente();
  c.SetModalidade(u"101");
  TZuvoTitulo& t = TituloNaCarteira(boleto, u"101");
  t.SetEspecieDoc(u"DM");
  TZuvoSacado& s = t.Sacado();
  s.SetNomeSacado(u"PAGADOR");
  s.SetCNPJCPF(u"12345678909");
  s.SetUF(u"SP");
  s.SetCEP(u"01001000");
  const auto recusa = [&](const char* caso) { EXPECT_THROW(ChecarTitulo(t), Exception) << caso; };
  ChecarTitulo(t);
  EXPECT_TRUE(TituloConferido(t));
  const TZuvoCedente sao = c;
  c.SetModalidade(u"102");
  EXPECT_FALSE(TituloConferido(t));
  recusa("the beneficiary's modality");
  c = sao;
  ChecarTitulo(t);
  c.SetModalidade(u"102");
  recusa("the same change after a copy was put back");
  c = sao;
  t.SetCarteira(u"102");
  recusa("the title's wallet");
  t.SetCarteira(u"101");
  ChecarTitulo(t);
  // UnicredRS writes a wallet of 3 digits in its CNAB 400 and of 2 in its CNAB 240.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredRS);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  ChecarTitulo(t);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  recusa("the family");
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  ChecarTitulo(t);
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasil);
  recusa("another layout");
}

// The wallet and the kind of document found sound for one title are not asked of the layout again
// for the next title under the same settings: a wallet or a kind refused is refused each time in
// full, even right after one found sound, and one found sound is refused again once a setting its
// answer depends on changes (Santander's wallet must agree with the beneficiary's modality; its
// CNAB 240 has no kind "BDP").
TEST(Banco, AWalletOrKindFoundSoundIsAskedAgainWhenItOrASettingChanges) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
  TZuvoCedente& c = boleto.Cedente();
  c.SetModalidade(u"101");
  const TZuvoBancoClass& layout = boleto.Banco().BancoClass();
  const std::u16string aceita = u"(nenhuma falha)";
  const auto carteira = [&](std::u16string_view valor) {
    return teste::MensagemDe([&] { layout.ValidarCarteiraDoHost(TituloNaCarteira(boleto, valor)); });
  };
  const auto naoConferem = [](const char16_t* carteira, const char16_t* modalidade) {
    return u"Carteira (pCarteira) \"" + std::u16string(carteira) + u"\" e modalidade do cedente (pModalidade) \"" +
           modalidade + u"\" não conferem: o código de barras do BANCO SANTANDER leva a modalidade " + modalidade +
           u" e o registro a carteira " + carteira;
  };
  EXPECT_EQ(carteira(u"101"), aceita);
  EXPECT_EQ(carteira(u"101"), aceita);
  EXPECT_EQ(carteira(u"102"), naoConferem(u"102", u"101"));
  EXPECT_EQ(carteira(u"102"), naoConferem(u"102", u"101"));
  EXPECT_EQ(carteira(u"101"), aceita);
  c.SetModalidade(u"102");
  EXPECT_EQ(carteira(u"101"), naoConferem(u"101", u"102"));
  EXPECT_EQ(carteira(u"102"), aceita);

  const auto especie = [&](std::u16string_view valor) {
    TZuvoTitulo& t = TituloComSacado(boleto, u"102");
    t.SetEspecieDoc(valor);
    return teste::MensagemDe([&] { ChecarTitulo(t); });
  };
  const auto semEspecie = [](const char16_t* especie) {
    return u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) + u"\" inválida para o BANCO SANTANDER";
  };
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(especie(u"NS"), aceita);
  EXPECT_EQ(especie(u"NS"), aceita);
  EXPECT_TRUE(especie(u"NR").starts_with(semEspecie(u"NR")));
  EXPECT_EQ(especie(u"NS"), aceita);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_TRUE(especie(u"NS").starts_with(semEspecie(u"NS")));
  EXPECT_EQ(especie(u"NR"), aceita);
}

// The title's dates are compared with the due date by their days, whatever time of day either
// carries; a date that is no day from zero on (-0 is zero) is refused, named as its field.
TEST(Banco, TheTitlesDatesAreComparedByTheirDays) {
  const ScopedClock relogio(EncodeDate(2024, 4, 1) + 0.5);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
  boleto.Cedente().SetModalidade(u"101");
  const TDateTime vencimento = EncodeDate(2024, 4, 10);
  const std::u16string aceita = u"(nenhuma falha)";
  struct Caso {
    const char* caso;
    TDateTime vencimento;
    void (*poe)(TZuvoTitulo&, TDateTime);
    TDateTime data;
    std::u16string recusa;
  };
  const auto documento = +[](TZuvoTitulo& t, TDateTime d) { t.SetDataDocumento(d); };
  const auto desconto = +[](TZuvoTitulo& t, TDateTime d) { t.SetDataDesconto(d); };
  const auto mora = +[](TZuvoTitulo& t, TDateTime d) { t.SetDataMoraJuros(d); };
  const auto multa = +[](TZuvoTitulo& t, TDateTime d) { t.SetDataMulta(d); };
  const auto protesto = +[](TZuvoTitulo& t, TDateTime d) { t.SetDataProtesto(d); };
  const TDateTime nan = std::numeric_limits<double>::quiet_NaN(), infinito = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {"document later that day", vencimento + 0.25, documento, vencimento + 0.75, aceita},
      {"document earlier that day", vencimento + 0.75, documento, vencimento + 0.25, aceita},
      {"document the next day", vencimento + 0.75, documento, vencimento + 1.25,
       u"Vencimento (pVencimento) 10/04/2024 anterior à data do documento (pDataDocumento) 11/04/2024"},
      {"document of -0", vencimento, documento, -0.0, aceita},
      {"discount later that day", vencimento + 0.25, desconto, vencimento + 0.75, aceita},
      {"discount the next day", vencimento + 0.75, desconto, vencimento + 1.25,
       u"Data do desconto (pDataDesconto) 11/04/2024 posterior ao vencimento (pVencimento) 10/04/2024"},
      {"interest earlier that day", vencimento + 0.75, mora, vencimento + 0.25, aceita},
      {"fine the day before", vencimento + 0.25, multa, vencimento - 0.25,
       u"Data de multa (pDataMulta) 09/04/2024 anterior ao vencimento (pVencimento) 10/04/2024"},
      {"protest later that day", vencimento + 0.25, protesto, vencimento + 0.75,
       u"Data de protesto (pDataProtesto) 10/04/2024 não é posterior ao vencimento (pVencimento) 10/04/2024"},
      {"protest the next day", vencimento + 0.75, protesto, vencimento + 1.25, aceita},
      {"negative discount", vencimento, desconto, -1,
       u"Data do desconto (pDataDesconto): 29/12/1899 é anterior a 30/12/1899, o dia que significa \"sem data\""},
      {"NaN discount", vencimento, desconto, nan,
       u"Data do desconto (pDataDesconto): ? é anterior a 30/12/1899, o dia que significa \"sem data\""},
      {"infinite fine", vencimento, multa, infinito,
       u"Data de multa (pDataMulta): ? é anterior a 30/12/1899, o dia que significa \"sem data\""},
  };
  for (const Caso& c : casos) {
    TZuvoTitulo& t = TituloComSacado(boleto, u"101");
    t.SetVencimento(c.vencimento);
    c.poe(t, c.data);
    EXPECT_EQ(teste::MensagemDe([&] { ChecarTitulo(t); }), c.recusa) << c.caso;
  }
}

// A discount in percent stays below 100 and is no amount to add to the rebate; one in money stays
// below the value, also with the rebate. Each is named as its field.
TEST(Banco, ADiscountInPercentOrInMoneyIsCheckedAsItsKindSays) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
  boleto.Cedente().SetModalidade(u"101");
  using enum TZuvoTipoDesconto;
  const auto checar = [&](TZuvoTipoDesconto tipo, int64_t desconto, int64_t abatimento, bool segundo = false) {
    TZuvoTitulo& t = TituloComSacado(boleto, u"101");
    if (segundo) {
      t.SetTipoDesconto2(tipo);
      t.SetValorDesconto2(Currency::FromRaw(desconto));
    } else {
      t.SetTipoDesconto(tipo);
      t.SetValorDesconto(Currency::FromRaw(desconto));
    }
    t.SetValorAbatimento(Currency::FromRaw(abatimento));
    return teste::MensagemDe([&] { ChecarTitulo(t); });
  };
  // Of a title of R$ 100,00 (values times 10000).
  EXPECT_EQ(checar(tdPercentualAteDataInformada, 999900, 500000), u"(nenhuma falha)");
  EXPECT_EQ(checar(tdPercentualAteDataInformada, 1000000, 0),
            u"Valor do desconto (pValorDesconto) de 100,00% não é aceito: o desconto em percentual fica abaixo de 100%");
  EXPECT_EQ(checar(tdPercentualSobreValorNominalDiaUtil, 1500000, 0, true),
            u"Valor do segundo desconto (ValorDesconto2) de 150,00% não é aceito: o desconto em percentual fica abaixo "
            u"de 100%");
  EXPECT_EQ(checar(tdValorFixoAteDataInformada, 999900, 0), u"(nenhuma falha)");
  EXPECT_EQ(checar(tdValorFixoAteDataInformada, 1000000, 0),
            u"Valor do desconto (pValorDesconto) (100,00) igual ou maior que o valor do documento (100,00) não é aceito");
  EXPECT_EQ(checar(tdValorFixoAteDataInformada, 600000, 400100),
            u"Valor do desconto (pValorDesconto) e do abatimento (pValorAbatimento) somados (100,01) maiores que o valor "
            u"do documento (100,00) não são aceitos");
  EXPECT_EQ(checar(tdValorFixoAteDataInformada, 600000, 400000), u"(nenhuma falha)");
}

// The barcode of a title the door did not check (one read from a return) asks the layout about its
// wallet: one found sound is not asked again for the next title under the same settings, one
// refused is refused each time in full, also right after one found sound, and one found sound is
// refused again once a setting its answer depends on changes (UnicredRS's CNAB 240 carries a
// wallet of 2 digits).
TEST(Banco, TheBarcodeOfAnUncheckedTitleAsksItsWalletAgainWhenASettingChanges) {
  TZuvoBoleto boleto;
  CedenteDoLeiaute(boleto, TZuvoTipoCobranca::cobUnicredRS);
  const std::u16string aceita = u"(nenhuma falha)";
  const auto codigo = [&](std::u16string_view carteira) {
    TZuvoTitulo& t = TituloNaCarteira(boleto, carteira);
    t.SetNossoNumero(u"123");
    EXPECT_FALSE(TituloConferido(t));
    return teste::MensagemDe([&] { boleto.Banco().MontarCodigoBarrasCedenteConferido(t); });
  };
  const auto longa = [](const char16_t* carteira) {
    return u"Carteira (pCarteira) \"" + std::u16string(carteira) +
           u"\" inválida para o CNAB 240 do UNICRED: o código da carteira tem 2 dígitos";
  };
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(codigo(u"109"), aceita);
  EXPECT_EQ(codigo(u"109"), aceita);
  EXPECT_TRUE(codigo(u"A1").starts_with(u"Carteira (pCarteira)"));
  EXPECT_EQ(codigo(u"109"), aceita);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(codigo(u"109"), longa(u"109"));
  EXPECT_EQ(codigo(u"109"), longa(u"109"));
  EXPECT_EQ(codigo(u"09"), aceita);
  EXPECT_EQ(codigo(u"109"), longa(u"109"));
}

// A layout whose barcode writes into the title a wallet of letters, which its barcode, of digits
// alone, refuses.
class LayoutQueMudaACarteira : public TZuvoBancoClass {
 public:
  explicit LayoutQueMudaACarteira(TZuvoBanco* owner) : TZuvoBancoClass(owner) {
    fpNumero = 1;
    fpTamanhoCarteira = 2;
    fpCarteiraSoDigitos = true;
  }
  std::u16string MontarCodigoBarras(TZuvoTitulo& t) override {
    t.SetCarteira(u"A1");
    return TZuvoBancoClass::MontarCodigoBarras(t);
  }
};

// The barcode of a title the door checked today does not ask its due date and wallet again; it
// does once the title changed after the check, before the barcode or while it was built.
TEST(Banco, TheBarcodeAsksAgainWhatChangedInATitleTheDoorChecked) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  CedenteDoLeiaute(boleto, TZuvoTipoCobranca::cobBradesco);
  TZuvoTitulo& t = TituloComSacado(boleto, u"09");
  t.SetEspecieDoc(u"DM");
  t.SetNossoNumero(u"123");
  ChecarTitulo(t);
  ASSERT_TRUE(TituloConferido(t));
  EXPECT_EQ(banco.MontarCodigoBarrasCedenteConferido(t).size(), 44u);
  t.SetVencimento(EncodeDate(2010, 1, 1));
  EXPECT_TRUE(teste::MensagemDe([&] { banco.MontarCodigoBarrasCedenteConferido(t); })
                  .starts_with(u"Vencimento (pVencimento) 01/01/2010 fora da janela do fator de vencimento"));

  banco.RestaurarLayout({TZuvoTipoCobranca::cobNenhum, std::make_unique<LayoutQueMudaACarteira>(&banco), {}});
  TZuvoTitulo& outro = TituloComSacado(boleto, u"09");
  outro.SetEspecieDoc(u"DM");
  ChecarTitulo(outro);
  ASSERT_TRUE(TituloConferido(outro));
  EXPECT_EQ(teste::MensagemDe([&] { banco.MontarCodigoBarrasCedenteConferido(outro); }),
            u"Carteira (pCarteira): o valor A1 tem letras e não pode ser gravado no código de barras, que só aceita "
            u"dígitos");
}

// A wallet with a character no bank's code has is refused before the layout is asked about it,
// naming the character, whether the title keeps the wallet as ANSI bytes (a letter of the code
// page, a control character) or as units (a character the code page lacks).
TEST(Banco, AWalletWithACharacterNoBanksCodeHasIsRefused) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  const struct {
    std::u16string carteira, caractere;
  } casos[] = {{u"1\u00E9", u"\u00E9"}, {u"\u00A09", u"\u00A0"}, {u"0\x7F", u"\x7F"}, {u"A\x1F", u"\x1F"},
               {u"0\u2468", u"\u2468"}, {u"\uFF10" u"9", u"\uFF10"}};
  for (const auto& c : casos) {
    TZuvoTitulo& t = TituloComSacado(boleto, c.carteira);
    ASSERT_EQ(t.Carteira(), c.carteira);
    EXPECT_EQ(teste::MensagemDe([&] { ChecarTitulo(t); }),
              u"Carteira (pCarteira): \"" + c.carteira + u"\" tem \"" + c.caractere +
                  u"\", que não é um dígito nem uma letra de código bancário")
        << ToUtf8(c.carteira);
  }
  // The printable ASCII around them passes, and the layout's rules, which take digits alone, are
  // the ones to refuse it.
  EXPECT_EQ(teste::MensagemDe([&] { ChecarTitulo(TituloComSacado(boleto, u" ~")); }),
            u"Carteira (pCarteira): o valor ~ não é só de dígitos e não pode ser gravado no código de barras");
}

// A C++ host's text with a character the code page lacks is kept as units, any other as ANSI bytes
// (one above 0x7F among them): the payer's checks read both alike, and a refusal shows the text.
TEST(Banco, PayerChecksReadTextsKeptAsBytesOrAsUnitsAlike) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoTitulo& t = TituloNaCarteira(boleto, u"09");
  t.SetEspecieDoc(u"DM");
  using S = TZuvoSacado;
  const std::u16string cpf = u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"", uf = u"UF do sacado (pSacadoUF) \"",
                       cep = u"CEP do sacado (pSacadoCEP) \"";
  const std::u16string cpfFim = u"\" inválido: informe os 11 dígitos do CPF ou os 14 do CNPJ",
                       ufFim = u"\" inválida: informe a sigla de um dos 27 estados (SP, RJ, ...), em maiúsculas",
                       cepFim = u"\" inválido: o CEP tem 8 dígitos (01310-100)";
  const struct {
    void (S::*poe)(std::u16string_view);
    std::u16string valor, recusa;  // empty: accepted
  } casos[] = {
      {&S::SetNomeSacado, u" \t ", u"Nome do sacado (pSacadoNome) não informado"},
      // Not blank, but no record carries it.
      {&S::SetNomeSacado, u"\u2003",
       u"Nome do sacado (pSacadoNome) \"\u2003\" tem o caractere \"\u2003\" (U+2003), que nenhum registro de remessa "
       u"carrega: os arquivos de remessa são gravados em Windows-1252"},
      {&S::SetNomeSacado, u"\u00A0", u""},
      {&S::SetCNPJCPF, u"123.456.789-09", u""},
      {&S::SetCNPJCPF, u"123.456.789-09\u2010", cpf + u"123.456.789-09\u2010" + cpfFim},
      {&S::SetCNPJCPF, u"123456789\u00C99", cpf + u"123456789\u00C99" + cpfFim},
      {&S::SetUF, u"S\u0420", uf + u"S\u0420" + ufFim},
      {&S::SetUF, u"S\u00D0", uf + u"S\u00D0" + ufFim},
      {&S::SetCEP, u"01001\u2010000", cep + u"01001\u2010000" + cepFim},
      {&S::SetCEP, u"01001\u00AD000", cep + u"01001\u00AD000" + cepFim},
  };
  for (const auto& c : casos) {
    TZuvoSacado& s = t.Sacado();
    s.SetNomeSacado(u"PAGADOR");
    s.SetCNPJCPF(u"12345678909");
    s.SetUF(u"SP");
    s.SetCEP(u"01001000");
    (s.*c.poe)(c.valor);
    try {
      ChecarTitulo(t);
      EXPECT_EQ(c.recusa, u"") << ToUtf8(c.valor);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.recusa) << ToUtf8(c.valor);
    }
  }
}

// A document of digits alone is found so a word at a time: a character that is no digit in the
// first word or only in the last one sends it to the reading that drops the mask, and every length
// around a CPF's and a CNPJ's is measured as before.
TEST(Banco, PayerDocumentOfDigitsIsReadWhateverItsLength) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoTitulo& t = TituloNaCarteira(boleto, u"09");
  t.SetEspecieDoc(u"DM");
  const auto forma = [](std::u16string_view d) {
    return u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"" + std::u16string(d) +
           u"\" inválido: informe os 11 dígitos do CPF ou os 14 do CNPJ";
  };
  const std::u16string aceito = teste::MensagemDe([] {});
  const struct {
    std::u16string documento, recusa;
  } casos[] = {
      {u"12345678909", aceito},
      {u"43576788000191", aceito},
      {u"1234567/8909", aceito},
      {u"12345678", forma(u"12345678")},
      {u"1234567890", forma(u"1234567890")},
      {u"123456789012", forma(u"123456789012")},
      {u"1234567890123", forma(u"1234567890123")},
      {u"1234567890:", forma(u"1234567890:")},
      {u":2345678909", forma(u":2345678909")},
      {u"12345678900", u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12345678900\" não é um CPF válido: seus dígitos "
                       u"verificadores não conferem"},
      {u"11111111111", u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"11111111111\" não é um CPF válido: seus dígitos "
                       u"são todos iguais"},
      {u"43576788000190", u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"43576788000190\" não é um CNPJ válido: seus "
                          u"dígitos verificadores não conferem"},
  };
  for (const auto& c : casos) {
    TZuvoSacado& s = t.Sacado();
    s.SetNomeSacado(u"PAGADOR");
    s.SetUF(u"SP");
    s.SetCEP(u"01001000");
    s.SetCNPJCPF(c.documento);
    EXPECT_EQ(teste::MensagemDe([&] { ChecarTitulo(t); }), c.recusa) << ToUtf8(c.documento);
  }
}

TEST(Banco, GetTipoCobrancaByBankNumber) {
  TZuvoBoleto boleto;
  using enum TZuvoTipoCobranca;
  struct Caso {
    int numero;
    const char16_t* carteira;
    TZuvoTipoCobranca tipo;
  } casos[] = {{1, u"", cobBancoDoBrasil},       {353, u"", cobSantander},     {33, u"", cobSantander},
               {237, u"", cobBradesco},          {341, u"", cobItau},          {748, u"", cobSicred},
               {756, u"", cobBancoob},           {104, u"", cobCaixaEconomica}, {97, u"", cobCrediSIS},
               {643, u"009", cobBancoPineBradesco}, {643, u"1", cobBancoPine}, {637, u"109", cobBancoSofisaItau},
               {637, u"0", cobBancoSofisaSantander}, {655, u"", cobBancoVotorantim}};
  for (const Caso& c : casos)
    EXPECT_EQ(boleto.GetTipoCobranca(c.numero, c.carteira), c.tipo) << c.numero;
  try {
    boleto.GetTipoCobranca(643, u"");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"'' is not a valid integer value");
  }
  try {
    boleto.GetTipoCobranca(999);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999");
  }
}

TEST(Boleto, RequiredBeneficiaryDataInOrder) {
  TZuvoBoleto boleto;
  TZuvoCedente& c = boleto.Cedente();
  auto mensagem = [&]() -> std::u16string {
    try {
      boleto.ChecarDadosObrigatorios();
      return u"";
    } catch (const Exception& e) {
      return e.Message();
    }
  };
  EXPECT_EQ(mensagem(), u"Nome do cedente (pNome) não informado");
  c.SetNome(u"Empresa");
  EXPECT_EQ(mensagem(), u"Conta do cedente (pConta) não informada");
  c.SetConta(u"123");
  EXPECT_EQ(mensagem(), u"Dígito da conta do cedente (pContaDigito) não informado");
  c.SetContaDigito(u"4");
  EXPECT_EQ(mensagem(), u"Agência do cedente (pAgencia) não informada");
  c.SetAgencia(u" ");  // blanks are content
  EXPECT_EQ(mensagem(), u"Dígito da agência do cedente (pAgenciaDigito) não informado");
  c.SetAgenciaDigito(u"0");
  EXPECT_EQ(mensagem(), u"");
}

// Each thread keeps the kinds' answers it asked for, made at its first question: a thread's first
// answers, and those of a thread that asks after another one ended, are the layout's own.
TEST(Banco, EachThreadAsksAKindsCodeAndDescriptionItself) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  const auto tipo = TZuvoTipoOcorrencia::toRetornoLiquidado;
  const std::u16string codigo = banco.BancoClass().TipoOcorrenciaToCod(tipo);
  const std::u16string descricao = banco.BancoClass().TipoOcorrenciaToDescricao(tipo);
  ASSERT_EQ(codigo, u"06");
  for (int vez = 0; vez < 2; ++vez) {
    std::u16string codigoLido, descricaoLida;
    std::thread([&] {
      codigoLido = banco.TipoOcorrenciaToCodLembrado(tipo);
      descricaoLida = banco.TipoOcorrenciaToDescricaoLembrada(tipo);
    }).join();
    EXPECT_EQ(codigoLido, codigo) << vez;
    EXPECT_EQ(descricaoLida, descricao) << vez;
  }
  EXPECT_EQ(banco.TipoOcorrenciaToCodLembrado(tipo), codigo);
  EXPECT_EQ(banco.TipoOcorrenciaToDescricaoLembrada(tipo), descricao);
}

// A kind's description and code asked together are those the layout in use gives each, asked after
// another layout, and for another kind, answered under the same configuration.
TEST(Banco, AKindsDescriptionAndCodeAskedTogetherFollowTheLayoutInUse) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  using enum TZuvoTipoCobranca;
  using enum TZuvoTipoOcorrencia;
  struct Caso {
    TZuvoTipoCobranca layout;
    TZuvoTipoOcorrencia tipo;
  };
  for (const Caso& c : {Caso{cobBradesco, toRetornoLiquidado}, Caso{cobBradesco, toRetornoLiquidado},
                        Caso{cobItau, toRetornoLiquidado}, Caso{cobItau, toRetornoRegistroConfirmado},
                        Caso{cobBradesco, toRetornoRegistroConfirmado}}) {
    banco.SetTipoCobranca(c.layout);
    const TZuvoBanco::OcorrenciaLembrada lidas = banco.TipoOcorrenciaLembrada(c.tipo, boleto.SerialConferencia());
    EXPECT_EQ(lidas.descricao, banco.BancoClass().TipoOcorrenciaToDescricao(c.tipo)) << static_cast<int>(c.layout);
    EXPECT_EQ(lidas.codigo, banco.BancoClass().TipoOcorrenciaToCod(c.tipo)) << static_cast<int>(c.layout);
    EXPECT_NE(lidas.descricao, lidas.codigo);
  }
  banco.SetTipoCobranca(cobBradesco);
  EXPECT_EQ(banco.TipoOcorrenciaLembrada(toRetornoLiquidado, boleto.SerialConferencia()).codigo, u"06");
}

// The printed beneficiary code of the base layout is kept for the beneficiary's content: any write
// to the beneficiary, another beneficiary asked in between, or a field too long to keep, gives the
// field of the data as they are at that moment.
TEST(Banco, TheBeneficiaryCodeFieldFollowsTheBeneficiaryAsItIs) {
  TZuvoBoleto boleto, outro;
  CedenteDoLeiaute(boleto, TZuvoTipoCobranca::cobBradesco);
  CedenteDoLeiaute(outro, TZuvoTipoCobranca::cobBradesco);
  outro.Cedente().SetAgencia(u"4321");
  TZuvoTitulo& t = TituloNaCarteira(boleto, u"09");
  TZuvoTitulo& u = TituloNaCarteira(outro, u"09");
  TZuvoCedente& c = boleto.Cedente();
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234/1234567-0");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234/1234567-0");
  c.SetAgenciaDigito(u"5");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/1234567-0");
  EXPECT_EQ(outro.Banco().MontarCampoCodigoCedente(u), u"4321/1234567-0");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/1234567-0");
  // 32 units, the most a kept field holds, and 33; an account of letters is kept as typed.
  for (const std::u16string& conta : {std::u16string(23, u'X'), std::u16string(24, u'Y')}) {
    c.SetConta(conta);
    const std::u16string campo = u"1234-5/" + conta + u"-0";
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), campo);
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), campo);
  }
  c.SetConta(u"7654321");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/7654321-0");
}

// The facade keeps a kind's code and description for the configuration it read them under. One
// component goes through every layout, and asks each kind under one family, the other and the
// first again: every answer, and every refusal, is the layout's own at that moment.
TEST(Banco, AKindsCodeAndDescriptionAreTheCurrentLayoutsAndFamilys) {
  TZuvoBoleto boleto;
  TZuvoBanco& banco = boleto.Banco();
  const auto resposta = [](auto pergunta) {
    try {
      return u"=" + pergunta();
    } catch (const Exception& e) {
      return u"!" + e.Message();
    }
  };
  constexpr TZuvoLayoutRemessa kFamilias[] = {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240,
                                              TZuvoLayoutRemessa::c400};
  for (size_t l = 1; l < kEnumCount<TZuvoTipoCobranca>; ++l) {
    banco.SetTipoCobranca(static_cast<TZuvoTipoCobranca>(l));
    for (size_t k = 0; k < kEnumCount<TZuvoTipoOcorrencia>; ++k) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(k);
      for (const TZuvoLayoutRemessa familia : kFamilias) {
        boleto.SetLayoutRemessa(familia);
        const std::string onde = ToUtf8(EnumName(static_cast<TZuvoTipoCobranca>(l))) + " " +
                                 ToUtf8(EnumName(familia)) + " " + ToUtf8(EnumName(tipo));
        ASSERT_EQ(resposta([&] { return banco.TipoOcorrenciaToCod(tipo); }),
                  resposta([&] { return banco.BancoClass().TipoOcorrenciaToCod(tipo); }))
            << onde;
        ASSERT_EQ(resposta([&] { return banco.TipoOcorrenciaToDescricao(tipo); }),
                  resposta([&] { return banco.BancoClass().TipoOcorrenciaToDescricao(tipo); }))
            << onde;
      }
    }
  }
}

}  // namespace

