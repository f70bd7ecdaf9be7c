// Bradesco remittance records: the CNAB 400 type 1 and type 2 records and the CNAB 240
// segments P, Q and R, compared column by column with the bank's record tables.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "banks/bradesco_cenario.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoLayoutRemessa;

std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

std::vector<std::u16string> Linhas(const std::u16string& texto) {
  std::vector<std::u16string> out(1);
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
      out.emplace_back();
      ++i;
    } else {
      out.back().push_back(texto[i]);
    }
  }
  return out;
}

// --- CNAB 400 ---------------------------------------------------------------------------------

std::u16string Detalhe400(CenarioBradesco& c, TZuvoTitulo& t, TStringList* lista = nullptr) {
  TStringList propria;
  TStringList& l = lista ? *lista : propria;
  c.Banco().GerarRegistroTransacao400(t, l);
  return l[l.Count() - (t.Mensagem().Count() > 1 ? 2 : 1)];
}

TEST(BradescoRemessa400, RegistroTipo1ColunaPorColuna) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"2");
  t.SetSeuNumero(u"Controle 01");
  TStringList lista;
  lista.Add(u"header");
  const std::u16string r = Detalhe400(c, t, &lista);

  ASSERT_EQ(r.size(), 400u);
  struct Campo {
    int ini, fim;
    std::u16string valor;
  };
  const Campo campos[] = {
      {1, 1, u"1"},
      {2, 21, u"00000000000000000000"},
      {22, 24, u"009"},
      {25, 29, u"01234"},
      {30, 36, u"0012345"},
      {37, 37, u"6"},
      {38, 62, u"CONTROLE 01              "},
      {63, 65, u"000"},
      {66, 70, u"00000"},
      {71, 81, u"00000000002"},
      {82, 82, u"P"},
      {83, 92, u"0000000000"},
      {93, 93, u"2"},
      {94, 105, u"            "},
      {106, 106, u"2"},
      {107, 108, u"  "},
      {109, 110, u"01"},
      {111, 120, u"NF1234    "},
      {121, 126, u"010124"},
      {127, 139, u"0000000012345"},
      {140, 147, u"00000000"},
      {148, 149, u"01"},
      {150, 150, u"N"},
      {151, 156, u"011223"},
      {157, 160, u"0000"},
      {161, 173, u"0000000000000"},
      {174, 179, u"000000"},
      {180, 218, u"000000000000000000000000000000000000000"},
      {219, 220, u"01"},
      {221, 234, u"00012345678909"},
      {235, 274, u"MARIA DA SILVA                          "},
      {275, 314, u"AV PAULISTA 1000 CJ 5                   "},
      {315, 326, u"            "},
      {327, 334, u"01310100"},
      {335, 394, std::u16string(60, u' ')},
      {395, 400, u"000002"},
  };
  for (const Campo& f : campos) EXPECT_EQ(Col(r, f.ini, f.fim), f.valor) << f.ini << "-" << f.fim;
}

struct MultaCaso {
  const char* caso;
  bool fixa;
  double multa;
  int64_t valorCentavos;
  const char16_t* campo;  // columns 66-70, or the refusal
};

// A fixed fine goes as the rate it is of the title's value, only where two decimals of that rate
// give the same amount back to the cent.
const MultaCaso kMultas[] = {
    {"fixed 2.00 on 200.00 is 1 per cent", true, 2.00, 20000, u"20100"},
    {"fixed 2.50 on 100.00 is 2.5 per cent", true, 2.50, 10000, u"20250"},
    {"percentage 2", false, 2, 20000, u"20200"},
    {"no fine", false, 0, 20000, u"00000"},
    // 3,71 on 1.500,00 is 0,2473 %: 0,25 % would charge R$ 3,75.
    {"fixed 3.71 on 1500.00", true, 3.71, 150000,
     u"Multa de R$ 3,71 inválida para o BRADESCO: o banco recebe a multa como percentual do valor do título com 2 "
     u"casas decimais, e 0,25 % de R$ 1.500,00 são R$ 3,75"},
    {"percentage of three decimals", false, 2.555, 20000,
     u"Percentual de multa 2,555 inválido para o BRADESCO: o banco recebe a multa com 2 casas decimais"},
    {"fixed fine on a title of value 0", true, 2.00, 0,
     u"O BRADESCO recebe a multa como percentual do valor do título, e o título não tem valor"},
};

TEST(BradescoRemessa400, MultaSempreComoPercentual) {
  for (const MultaCaso& caso : kMultas) {
    CenarioBradesco c;
    TZuvoTitulo& t = c.Titulo(u"1", Currency::FromCents(caso.valorCentavos));
    t.SetMultaValorFixo(caso.fixa);
    t.SetPercentualMulta(caso.multa);
    const std::u16string esperado = caso.campo;
    if (esperado.size() == 5) {
      EXPECT_EQ(Col(Detalhe400(c, t), 66, 70), esperado) << caso.caso;
      continue;
    }
    std::u16string mensagem;
    try {
      Detalhe400(c, t);
    } catch (const Exception& e) {
      mensagem = e.Message();
    }
    EXPECT_EQ(ToUtf8(mensagem), ToUtf8(esperado)) << caso.caso;
  }
}

TEST(BradescoRemessa400, ProtestoDescontoEResponsavel) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"1");
  t.SetDataProtesto(EncodeDate(2024, 1, 11));
  t.SetValorDesconto(Currency::FromCents(150));
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  std::u16string r = Detalhe400(c, t);
  EXPECT_EQ(Col(r, 157, 160), u"0610");
  // A discount date before 2000 is not sent, the amount still is.
  EXPECT_EQ(Col(r, 174, 179), u"000000");
  EXPECT_EQ(Col(r, 180, 192), u"0000000000150");

  t.SetInstrucao1(u"9");
  t.SetDataDesconto(EncodeDate(2023, 12, 20));
  r = Detalhe400(c, t);
  EXPECT_EQ(Col(r, 157, 160), u"0910");
  EXPECT_EQ(Col(r, 174, 179), u"201223");

  // A title the bank numbers goes without its (empty) number.
  c.boleto.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  TZuvoTitulo& banco = c.boleto.CriarTituloNaLista();
  banco.Sacado().SetCNPJCPF(u"11144477735");
  banco.SetCarteira(u"09");
  banco.SetVencimento(EncodeDate(2024, 1, 1));
  r = Detalhe400(c, banco);
  EXPECT_EQ(Col(r, 71, 82), u"000000000000");
}

// "31 - Alteração de outros dados" goes "com as mesmas informações enviadas no registro do título":
// the protest it asked stays at 157-160; 9999 there, with 31, is the "Cancelamento da Instrução
// Automática de Protesto", which the title asks with toRemessaNaoProtestar, and which carries no
// protest nor write-off beside it, whatever the title carried. The whole remittance, so that the instructions are checked
// before any record.
TEST(BradescoRemessa400, AlteracaoDeOutrosDadosECancelamentoDoProtestoAutomatico) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c400);
  TZuvoTitulo& comProtesto = c.Titulo(u"1");
  comProtesto.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarOutrosDados);
  comProtesto.SetDataProtesto(EncodeDate(2024, 1, 11));
  TZuvoTitulo& semProtesto = c.Titulo(u"2");
  semProtesto.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaOutrasOcorrencias);
  TZuvoTitulo& cancela = c.Titulo(u"3");
  cancela.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaNaoProtestar);
  std::ostringstream arquivo;
  c.boleto.GerarRemessaStream(1, arquivo);
  const std::vector<std::u16string> l = Linhas(AnsiToNativeString(arquivo.str()));
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(Col(l[1], 109, 110) + Col(l[1], 157, 160), u"31" u"0610");
  EXPECT_EQ(Col(l[2], 109, 110) + Col(l[2], 157, 160), u"31" u"0000");
  EXPECT_EQ(Col(l[3], 109, 110) + Col(l[3], 157, 160), u"31" u"9999");

  // The cancellation of a title registered with its protest, or with a write-off by "decurso de
  // prazo", asks the cancellation alone: 9999, never the registration's protest beside it.
  cancela.SetDataProtesto(EncodeDate(2024, 1, 11));
  cancela.SetDataBaixa(EncodeDate(2024, 1, 21));
  std::ostringstream outro;
  c.boleto.GerarRemessaStream(2, outro);
  const std::vector<std::u16string> m = Linhas(AnsiToNativeString(outro.str()));
  ASSERT_GE(m.size(), 5u);
  EXPECT_EQ(Col(m[3], 109, 110) + Col(m[3], 157, 160), u"31" u"9999");
}

// Each instruction asks one thing of the bank: a write-off or a withdrawal of the protest of a
// title registered with its protest goes with zeros at 157-160 ("Não havendo interesse, preencher
// com Zeros"), a protest instruction with "06" and its days, or is refused without them; 21, the
// change of value with a boleto issued by the bank, carries the new value.
TEST(BradescoRemessa400, CadaInstrucaoPedeUmaCoisa) {
  using enum TZuvoTipoOcorrencia;
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* campos;  // 109-110, 127-139 and 157-160
  } casos[] = {
      {toRemessaProtestar, u"09" u"0000000012345" u"0610"},
      {toRemessaBaixar, u"02" u"0000000012345" u"0000"},
      {toRemessaSustarProtestoBaixarTitulo, u"18" u"0000000012345" u"0000"},
      {toRemessaCancelarInstrucaoProtesto, u"19" u"0000000012345" u"0000"},
      {toRemessaAlteracaoValorNominal, u"21" u"0000000054321" u"0610"},
  };
  for (const auto& caso : casos) {
    CenarioBradesco c;
    c.boleto.SetLayoutRemessa(c400);
    TZuvoTitulo& t = c.Titulo(u"1");
    t.SetDataProtesto(EncodeDate(2024, 1, 11));
    t.OcorrenciaOriginal().SetTipo(caso.tipo);
    if (caso.tipo == toRemessaAlteracaoValorNominal) t.SetValorDocumento(Currency::FromCents(54321));
    std::ostringstream arquivo;
    c.boleto.GerarRemessaStream(1, arquivo);
    const std::u16string r = Linhas(AnsiToNativeString(arquivo.str()))[1];
    EXPECT_EQ(Col(r, 109, 110) + Col(r, 127, 139) + Col(r, 157, 160), caso.campos) << ToUtf8(EnumName(caso.tipo));
  }

  // A protest instruction without the protest's days is refused, naming them and where they go.
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c400);
  c.Titulo(u"1").OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  std::ostringstream arquivo;
  try {
    c.boleto.GerarRemessaStream(1, arquivo);
    ADD_FAILURE() << "escrita";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"A instrução toRemessaProtestar leva ao BRADESCO os dias de protesto (posições 157 a 160), "
                           u"e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto "
                           u"(DiasDeProtesto)");
  }
  EXPECT_TRUE(arquivo.str().empty());
}

TEST(BradescoRemessa400, MensagensVaoParaORegistroTipo2) {
  CenarioBradesco c;
  TZuvoTitulo& um = c.Titulo(u"1");
  um.Mensagem().SetText(u"apenas uma linha");
  TStringList lista;
  lista.Add(u"header");
  c.Banco().GerarRegistroTransacao400(um, lista);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(Col(lista[1], 335, 394), PadRight(u"APENAS UMA LINHA", 60));

  TZuvoTitulo& seis = c.Titulo(u"2");
  seis.SetDataDesconto2(EncodeDate(2023, 12, 25));
  seis.SetValorDesconto2(Currency::FromCents(300));
  seis.Mensagem().SetText(u"linha 1\r\nlinha 2\r\nlinha 3\r\nlinha 4\r\nlinha 5\r\nlinha 6");
  c.Banco().GerarRegistroTransacao400(seis, lista);
  ASSERT_EQ(lista.Count(), 4);
  const std::u16string& tipo1 = lista[2];
  const std::u16string& tipo2 = lista[3];
  EXPECT_EQ(Col(tipo1, 335, 394), PadRight(u"LINHA 1", 60));
  EXPECT_EQ(Col(tipo1, 395, 400), u"000003");
  ASSERT_EQ(tipo2.size(), 400u);
  EXPECT_EQ(Col(tipo2, 1, 1), u"2");
  EXPECT_EQ(Col(tipo2, 2, 81), PadRight(u"LINHA 2", 80));
  EXPECT_EQ(Col(tipo2, 82, 161), PadRight(u"LINHA 3", 80));
  EXPECT_EQ(Col(tipo2, 162, 241), PadRight(u"LINHA 4", 80));
  EXPECT_EQ(Col(tipo2, 242, 321), PadRight(u"LINHA 5", 80));
  EXPECT_EQ(tipo2.find(u"LINHA 6"), std::u16string::npos);
  EXPECT_EQ(Col(tipo2, 322, 340), u"251223" u"0000000000300");
  EXPECT_EQ(Col(tipo2, 341, 359), u"000000" u"0000000000000");
  EXPECT_EQ(Col(tipo2, 360, 366), u"       ");
  EXPECT_EQ(Col(tipo2, 367, 382), u"009" u"01234" u"0012345" u"6");
  EXPECT_EQ(Col(tipo2, 383, 394), u"00000000002P");
  EXPECT_EQ(Col(tipo2, 395, 400), u"000004");

  // A guarantor takes 335-394: the type 2 record carries the first four lines, and the fifth is
  // printed only, as every line a record cannot carry, instead of the title being refused.
  TZuvoTitulo& avalista = c.Titulo(u"3");
  avalista.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  avalista.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Ltda");
  avalista.Mensagem().SetText(u"linha 1\r\nlinha 2\r\nlinha 3\r\nlinha 4\r\nlinha 5");
  c.Banco().GerarRegistroTransacao400(avalista, lista);
  ASSERT_EQ(lista.Count(), 6);
  EXPECT_EQ(Col(lista[4], 335, 349), u"011222333000181");
  EXPECT_EQ(Col(lista[5], 2, 81), PadRight(u"LINHA 1", 80));
  EXPECT_EQ(Col(lista[5], 242, 321), PadRight(u"LINHA 4", 80));
  EXPECT_EQ((lista[4] + lista[5]).find(u"LINHA 5"), std::u16string::npos);
}

// Every text the host types reaches the bank upper-cased (only a-z change), the guarantor's too; a
// code refused for its length is named as the host typed it.
TEST(BradescoRemessa400, TextosDoHostEmMaiusculas) {
  CenarioBradesco c;
  c.boleto.Cedente().SetContaDigito(u"x");
  TZuvoTitulo& t = c.Titulo(u"1");
  t.SetSeuNumero(u"pedido ação 7");
  t.SetNumeroDocumento(u"nf-12ab");
  t.Sacado().SetMensagem(u"ap 12");
  t.Mensagem().SetText(u"pague até o vencimento");
  const std::u16string r = Detalhe400(c, t);
  EXPECT_EQ(Col(r, 37, 37), u"X");
  EXPECT_EQ(Col(r, 38, 62), PadRight(u"PEDIDO AçãO 7", 25));
  EXPECT_EQ(Col(r, 111, 120), u"NF-12AB   ");
  EXPECT_EQ(Col(r, 235, 274), PadRight(u"MARIA DA SILVA", 40));
  EXPECT_EQ(Col(r, 275, 314), PadRight(u"AV PAULISTA 1000 CJ 5", 40));
  EXPECT_EQ(Col(r, 315, 326), PadRight(u"AP 12", 12));
  EXPECT_EQ(Col(r, 335, 394), PadRight(u"PAGUE ATé O VENCIMENTO", 60));

  TZuvoTitulo& a = c.Titulo(u"2");
  a.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  a.Sacado().SacadoAvalista().SetNomeAvalista(u"avalista ação ltda");
  const std::u16string ra = Detalhe400(c, a);
  EXPECT_EQ(Col(ra, 37, 37), u"X");
  EXPECT_EQ(Col(ra, 235, 274), PadRight(u"MARIA DA SILVA", 40));
  EXPECT_EQ(Col(ra, 335, 394), u"011222333000181" u"  " + PadRight(u"AVALISTA AçãO LTDA", 43));

  t.SetNumeroDocumento(u"nf-1234567ab");
  EXPECT_EQ(MensagemDe([&] { Detalhe400(c, t); }),
            u"Número do documento: o valor nf-1234567ab não cabe nas posições 111 a 120 do registro (10 dígitos)");
}

// The postal code reaches the bank as its eight digits, never cut by its hyphen.
TEST(BradescoRemessa400, CepDoSacadoSoDigitosCompletadoAEsquerda) {
  struct Caso {
    const char16_t* cep;
    const char16_t* campo;
  };
  // The hyphenated form with anything but digits in its groups has the rest of its digits read.
  for (const Caso& caso : {Caso{u"01310-100", u"01310100"}, Caso{u"1310-100", u"01310100"},
                           Caso{u"01310100", u"01310100"}, Caso{u"", u"00000000"}, Caso{u"0131a-100", u"00131100"},
                           Caso{u"01310-10 ", u"00131010"}, Caso{u"01310 100", u"01310100"}}) {
    CenarioBradesco c;
    TZuvoTitulo& t = c.Titulo(u"1");
    t.Sacado().SetCEP(caso.cep);
    EXPECT_EQ(Col(Detalhe400(c, t), 327, 334), caso.campo) << ToUtf8(caso.cep);
  }
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"1");
  t.Sacado().SetCEP(u"01310-1000");
  EXPECT_THROW(Detalhe400(c, t), Exception);
}

// Documents and account numbers lose nothing: leading zeros may go, a significant digit may not.
TEST(BradescoRemessa400, DocumentosEContaNuncaCortados) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"1");
  c.boleto.Cedente().SetConta(u"000012345");
  EXPECT_EQ(Col(Detalhe400(c, t), 30, 36), u"0012345");
  // Punctuation is refused rather than dropped: "12345-6" run together would be another account.
  c.boleto.Cedente().SetConta(u"00-0012345");
  EXPECT_EQ(MensagemDe([&] { Detalhe400(c, t); }),
            u"Conta: o valor 00-0012345 não é só de dígitos e não pode ser gravado nas posições 30 a 36 do registro");
  c.boleto.Cedente().SetConta(u"12345");

  t.Sacado().SetCNPJCPF(u"911.222.333/0001-81");
  try {
    Detalhe400(c, t);
    FAIL() << "a 15-digit document written in 14 positions";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"CNPJ/CPF do sacado: o valor 911.222.333/0001-81 não cabe nas posições 221 a 234 do registro (14 dígitos)");
  }
}

TEST(BradescoRemessa400, LarguraFixaQualquerQueSejaODado) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"1");
  const std::u16string longo(120, u'x');
  t.SetSeuNumero(longo);
  // The document number is the host's key: a longer one is refused (the every-layout test).
  t.SetNumeroDocumento(u"0123456789");
  t.Sacado().SetNomeSacado(longo);
  t.Sacado().SetLogradouro(longo);
  t.Sacado().SetMensagem(longo);
  t.Mensagem().SetText(longo + u"\r\n" + longo);
  TStringList lista;
  c.Banco().GerarRegistroTransacao400(t, lista);
  ASSERT_EQ(lista.Count(), 2);
  for (const std::u16string& l : lista) EXPECT_EQ(l.size(), 400u);
  EXPECT_EQ(Col(lista[0], 235, 274), std::u16string(40, u'X'));
}

// The payer's address field holds street, number and complement as far as its 40 places go: a
// complement past them is cut, and a street too long for its number is cut before the number.
TEST(BradescoRemessa, EnderecoDoSacadoCortadoNasQuarentaPosicoes) {
  const struct {
    const char* caso;
    std::u16string logradouro, numero, complemento, segmentoQ, detalhe;
  } casos[] = {
      {"complement cut", u"Rua das Flores do Campo Grande", u"12", u"Bloco B apto 52",
       u"Rua das Flores do Campo Grande 12 Bloco ", u"RUA DAS FLORES DO CAMPO GRANDE 12 BLOCO "},
      {"street cut for its number", u"Avenida Presidente Juscelino Kubitschek", u"1500", u"sala 3",
       u"Avenida Presidente Juscelino Kubits 1500", u"AVENIDA PRESIDENTE JUSCELINO KUBITS 1500"},
  };
  for (const auto& caso : casos) {
    CenarioBradesco c;
    TZuvoTitulo& t = c.Titulo(u"1");
    t.Sacado().SetLogradouro(caso.logradouro);
    t.Sacado().SetNumero(caso.numero);
    t.Sacado().SetComplemento(caso.complemento);
    EXPECT_EQ(Col(Detalhe400(c, t), 275, 314), caso.detalhe) << caso.caso;
    c.boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(Col(Linhas(c.Banco().GerarRegistroTransacao240(t))[1], 74, 113), caso.segmentoQ) << caso.caso;
  }
}

// --- CNAB 240 ---------------------------------------------------------------------------------

struct Remessa240 {
  std::vector<std::u16string> linhas;
};

// Header, the titles' segments and the trailers, as the driver collects them.
Remessa240 Gerar240(CenarioBradesco& c, std::initializer_list<TZuvoTitulo*> titulos) {
  c.boleto.SetLayoutRemessa(c240);
  TStringList lista;
  lista.Add(c.Banco().GerarRegistroHeader240(1));
  for (TZuvoTitulo* t : titulos) lista.Add(c.Banco().GerarRegistroTransacao240(*t));
  lista.Add(c.Banco().GerarRegistroTrailler240(lista));
  Remessa240 r;
  for (const std::u16string& item : lista)
    for (const std::u16string& l : Linhas(item)) r.linhas.push_back(l);
  return r;
}

TEST(BradescoRemessa240, SegmentosNumeradosNoLoteETrailers) {
  ScopedClock relogio(EncodeDate(2024, 2, 1) + 0.5);
  CenarioBradesco c;
  TZuvoTitulo& a = c.Titulo(u"1");
  TZuvoTitulo& b = c.Titulo(u"2");
  const Remessa240 r = Gerar240(c, {&a, &b});
  ASSERT_EQ(r.linhas.size(), 8u);
  const char16_t* segmentos[] = {u"P", u"Q", u"P", u"Q"};
  for (int i = 0; i < 4; ++i) {
    const std::u16string& l = r.linhas[static_cast<size_t>(i) + 2];
    EXPECT_EQ(Col(l, 1, 14), u"237000130000" + IntToStr(i + 1) + segmentos[i]);
  }
  for (const std::u16string& l : r.linhas) EXPECT_EQ(l.size(), 240u);
  EXPECT_EQ(Col(r.linhas[6], 1, 8), u"23700015");
  EXPECT_EQ(Col(r.linhas[6], 18, 23), u"000006");
  EXPECT_EQ(Col(r.linhas[7], 1, 8), u"23799999");
  EXPECT_EQ(Col(r.linhas[7], 24, 29), u"000008");
  EXPECT_EQ(c.Banco().QtdRegsLote(), 0);

  // The trailer left the counter at zero: the next file numbers from 1 again.
  const Remessa240 outra = Gerar240(c, {&a});
  EXPECT_EQ(Col(outra.linhas[2], 9, 14), u"00001P");
}

TEST(BradescoRemessa240, SegmentoPColunaPorColuna) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& t = c.Titulo(u"2");
  t.SetValorMoraJuros(Currency::FromCents(5));
  t.SetDataMoraJuros(EncodeDate(2024, 1, 2));
  t.SetDataProtesto(EncodeDate(2024, 1, 11));
  t.SetDataBaixa(EncodeDate(2024, 1, 11));
  const std::u16string p = Linhas(c.Banco().GerarRegistroTransacao240(t))[0];
  ASSERT_EQ(p.size(), 240u);
  struct Campo {
    int ini, fim;
    const char16_t* valor;
  };
  const Campo campos[] = {
      {1, 17, u"2370001300001P 01"},
      {18, 23, u"012345"},
      {24, 36, u"0000000123456"},
      {37, 37, u" "},
      {38, 45, u"00900000"},
      {46, 57, u"00000000002P"},
      {58, 62, u"11122"},
      {63, 77, u"NF1234         "},
      {78, 85, u"01012024"},
      {86, 100, u"000000000012345"},
      {101, 106, u"000000"},
      {107, 109, u"02N"},
      {110, 117, u"01122023"},
      {118, 118, u"1"},
      {119, 126, u"02012024"},
      {127, 141, u"000000000000005"},
      {142, 165, u"0" u"00000000" u"000000000000000"},
      {166, 195, u"000000000000000000000000000000"},
      {196, 220, u"NF1234                   "},
      {221, 223, u"110"},
      {224, 227, u"1010"},
      {228, 229, u"09"},
      {230, 239, u"0000000000"},
      {240, 240, u" "},
  };
  for (const Campo& f : campos) EXPECT_EQ(Col(p, f.ini, f.fim), f.valor) << f.ini << "-" << f.fim;
}

TEST(BradescoRemessa240, ProtestoEBaixaSoQuandoHaPrazo) {
  using enum TZuvoTipoOcorrencia;
  struct Caso {
    const char* caso;
    TDateTime protesto, baixa;
    const char16_t* campo;  // columns 16-17 and 221-227
    TZuvoTipoOcorrencia instrucao = toRemessaRegistrar;
  };
  const TDateTime venc = EncodeDate(2024, 1, 1);
  const Caso casos[] = {
      {"nothing set", 0, 0, u"01" u"3002000"},
      {"protest on the due date has no days", venc, 0, u"01" u"3002000"},
      {"write-off on the due date", 0, venc, u"01" u"3002000"},
      {"protest and write-off after 10 days", venc + 10, venc + 10, u"01" u"1101010"},
      // One record asks one thing: a protest instruction its days, a write-off or a withdrawal of
      // the protest none, whatever the title was registered with.
      {"a protest instruction", venc + 10, 0, u"09" u"1102000", toRemessaProtestar},
      {"a write-off of a title registered with its protest", venc + 10, 0, u"02" u"3002000", toRemessaBaixar},
      {"the withdrawal of its protest", venc + 10, 0, u"11" u"3002000", toRemessaSustarProtestoManterCarteira},
  };
  for (const Caso& caso : casos) {
    CenarioBradesco c;
    c.boleto.SetLayoutRemessa(c240);
    TZuvoTitulo& t = c.Titulo(u"1");
    t.SetDataProtesto(caso.protesto);
    t.SetDataBaixa(caso.baixa);
    t.OcorrenciaOriginal().SetTipo(caso.instrucao);
    const std::u16string p = Linhas(c.Banco().GerarRegistroTransacao240(t))[0];
    EXPECT_EQ(Col(p, 16, 17) + Col(p, 221, 227), caso.campo) << caso.caso;
  }
}

TEST(BradescoRemessa240, SegmentoQCepDividoEAvalistaSoDigitos) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& t = c.Titulo(u"1");
  t.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pJuridica);
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Ltda");
  const std::u16string q = Linhas(c.Banco().GerarRegistroTransacao240(t))[1];
  ASSERT_EQ(q.size(), 240u);
  EXPECT_EQ(Col(q, 1, 17), u"2370001300002Q 01");
  EXPECT_EQ(Col(q, 18, 33), u"1" u"000012345678909");
  EXPECT_EQ(Col(q, 34, 73), PadRight(u"Maria da Silva", 40));
  EXPECT_EQ(Col(q, 74, 113), PadRight(u"Av Paulista 1000 cj 5", 40));
  EXPECT_EQ(Col(q, 114, 128), PadRight(u"Bela Vista", 15));
  EXPECT_EQ(Col(q, 129, 136), u"01310" u"100");
  EXPECT_EQ(Col(q, 137, 153), PadRight(u"Sao Paulo", 15) + u"SP");
  EXPECT_EQ(Col(q, 154, 169), u"2" u"011222333000181");
  EXPECT_EQ(Col(q, 170, 209), PadRight(u"Avalista Ltda", 40));
  EXPECT_EQ(Col(q, 210, 240), u"000" + std::u16string(28, u' '));

  // A postal code that lost its leading zero is put back together before it is split.
  t.Sacado().SetCEP(u"1310-100");
  EXPECT_EQ(Col(Linhas(c.Banco().GerarRegistroTransacao240(t))[1], 129, 136), u"01310100");
}

// The guarantor's kind of document goes with its document: the bank rejects a document under
// kind "0" (no guarantor).
TEST(BradescoRemessa240, SegmentoQTipoDoDocumentoDoAvalista) {
  struct Caso {
    TZuvoPessoa pessoa;
    const char16_t* documento;
    const char16_t* colunas154a169;
  };
  const Caso casos[] = {
      {TZuvoPessoa::pJuridica, u"", u"0" u"000000000000000"},
      {TZuvoPessoa::pFisica, u"", u"0" u"000000000000000"},
      {TZuvoPessoa::pFisica, u"123.456.789-09", u"1" u"000012345678909"},
      {TZuvoPessoa::pJuridica, u"11.222.333/0001-81", u"2" u"011222333000181"},
      // An alphanumeric CNPJ goes whole, never as its digits.
      {TZuvoPessoa::pJuridica, u"12abc34501de35", u"2" u"012ABC34501DE35"},
  };
  for (const Caso& k : casos) {
    CenarioBradesco c;
    c.boleto.SetLayoutRemessa(c240);
    TZuvoTitulo& t = c.Titulo(u"1");
    t.Sacado().SacadoAvalista().SetPessoa(k.pessoa);
    t.Sacado().SacadoAvalista().SetCNPJCPF(k.documento);
    EXPECT_EQ(Col(Linhas(c.Banco().GerarRegistroTransacao240(t))[1], 154, 169), k.colunas154a169)
        << ToUtf8(k.documento);
  }
  // Letters that make no CNPJ are refused, never sent as the digits around them.
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& t = c.Titulo(u"1");
  t.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pJuridica);
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"12ABC34501DEXX");
  try {
    c.Banco().GerarRegistroTransacao240(t);
    ADD_FAILURE() << "aceitou um documento com letras";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"CNPJ/CPF do sacador avalista: o valor 12ABC34501DEXX tem letras e não pode ser gravado "
                           u"nas posições 155 a 169 do registro, que só aceitam dígitos");
  }
}

TEST(BradescoRemessa240, SegmentoRComMultaEDescontosExtras) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& comR = c.Titulo(u"1");
  comR.SetPercentualMulta(2);
  comR.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  comR.SetDataDesconto2(EncodeDate(2023, 12, 20));
  comR.SetValorDesconto2(Currency::FromCents(250));
  // A third discount date without its kind is not sent.
  comR.SetDataDesconto3(EncodeDate(2023, 12, 25));
  TZuvoTitulo& semR = c.Titulo(u"2");

  const std::vector<std::u16string> a = Linhas(c.Banco().GerarRegistroTransacao240(comR));
  const std::vector<std::u16string> b = Linhas(c.Banco().GerarRegistroTransacao240(semR));
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(Col(a[2], 9, 14), u"00003R");
  EXPECT_EQ(Col(b[0], 9, 14), u"00004P");
  EXPECT_EQ(Col(b[1], 9, 14), u"00005Q");

  const std::u16string& r = a[2];
  ASSERT_EQ(r.size(), 240u);
  EXPECT_EQ(Col(r, 16, 41), u"01" u"1" u"20122023" u"000000000000250");
  EXPECT_EQ(Col(r, 42, 65), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(Col(r, 66, 89), u"2" u"02012024" u"000000000000200");
  // 100-179: the manual's Mensagem 3 and 4 (C037), blank without message lines.
  EXPECT_EQ(Col(r, 90, 199), std::u16string(110, u' '));
  EXPECT_EQ(Col(r, 200, 215), std::u16string(16, u'0'));
  EXPECT_EQ(Col(r, 217, 228), std::u16string(12, u'0'));
  EXPECT_EQ(Col(r, 229, 240), u"  3         ");
}

// C019 "A data informada deverá ser maior que a Data de Vencimento": interest and fine dated on
// the due date, or before it, run from the day after it, which is written; a later date as given.
TEST(BradescoRemessa240, JurosEMultaDatadosNoVencimentoVaoNoDiaSeguinte) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& t = c.Titulo(u"1");
  t.SetValorMoraJuros(Currency::FromCents(12));
  t.SetPercentualMulta(2);
  for (const TDateTime data : {EncodeDate(2024, 1, 1), EncodeDate(2023, 12, 20)}) {
    t.SetDataMoraJuros(data);
    t.SetDataMulta(data);
    const std::vector<std::u16string> l = Linhas(c.Banco().GerarRegistroTransacao240(t));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(Col(l[0], 118, 126), u"1" u"02012024");
    EXPECT_EQ(Col(l[2], 66, 74), u"2" u"02012024");
  }
  t.SetDataMoraJuros(EncodeDate(2024, 1, 5));
  t.SetDataMulta(EncodeDate(2024, 1, 6));
  const std::vector<std::u16string> l = Linhas(c.Banco().GerarRegistroTransacao240(t));
  EXPECT_EQ(Col(l[0], 119, 126), u"05012024");
  EXPECT_EQ(Col(l[2], 67, 74), u"06012024");
}

// A fixed fine is an amount: code 1, never the same digits read as a rate.
TEST(BradescoRemessa240, MultaFixaVaiComoValor) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoTitulo& t = c.Titulo(u"1", Currency::FromCents(100000));
  t.SetMultaValorFixo(true);
  t.SetPercentualMulta(25.50);
  const std::vector<std::u16string> s = Linhas(c.Banco().GerarRegistroTransacao240(t));
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(Col(s[2], 66, 89), u"1" u"02012024" u"000000000002550");
}

}  // namespace
}  // namespace tavro::teste
