// A list's titles in their store: texts kept a byte a character and given back whole, whatever
// they hold and however often they change; titles that stay where they are while others come and
// go; a list handed from one owner to another keeps its titles.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/boleto.h"
#include "core/textos_titulo.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

// Every text of a title through the setters of the title and its payer, and back.
void DefineTodos(TZuvoTitulo& t, const std::u16string& base) {
  t.SetNumeroDocumento(base + u"-doc");
  t.SetEspecieDoc(base + u"-esp");
  t.SetSeuNumero(base + u"-seu");
  t.SetInstrucao1(base + u"-i1");
  t.SetInstrucao2(base + u"-i2");
  t.SetLocalPagamento(base + u"-local");
  TZuvoSacado& s = t.Sacado();
  s.SetNomeSacado(base + u"-nome");
  s.SetCNPJCPF(base + u"-doc");
  s.SetLogradouro(base + u"-rua");
  s.SetNumero(base + u"-num");
  s.SetComplemento(base + u"-comp");
  s.SetBairro(base + u"-bairro");
  s.SetCidade(base + u"-cidade");
  s.SetUF(base + u"-uf");
  s.SetCEP(base + u"-cep");
  s.SetEmail(base + u"-mail");
  s.SetFone(base + u"-fone");
}

void ConfereTodos(const TZuvoTitulo& t, const std::u16string& base) {
  EXPECT_EQ(t.NumeroDocumento(), base + u"-doc");
  EXPECT_EQ(t.EspecieDoc(), base + u"-esp");
  EXPECT_EQ(t.SeuNumero(), base + u"-seu");
  EXPECT_EQ(t.Instrucao1(), base + u"-i1");
  EXPECT_EQ(t.Instrucao2(), base + u"-i2");
  EXPECT_EQ(t.LocalPagamento(), base + u"-local");
  const TZuvoSacado& s = t.Sacado();
  EXPECT_EQ(s.NomeSacado(), base + u"-nome");
  EXPECT_EQ(s.CNPJCPF(), base + u"-doc");
  EXPECT_EQ(s.Logradouro(), base + u"-rua");
  EXPECT_EQ(s.Numero(), base + u"-num");
  EXPECT_EQ(s.Complemento(), base + u"-comp");
  EXPECT_EQ(s.Bairro(), base + u"-bairro");
  EXPECT_EQ(s.Cidade(), base + u"-cidade");
  EXPECT_EQ(s.UF(), base + u"-uf");
  EXPECT_EQ(s.CEP(), base + u"-cep");
  EXPECT_EQ(s.Email(), base + u"-mail");
  EXPECT_EQ(s.Fone(), base + u"-fone");
}

TEST(ArmazemTitulos, EveryTextComesBackWholeWhateverItHolds) {
  TZuvoBoleto boleto;
  // The code page's every character, one the code page lacks (kept as it is), the five bytes it
  // leaves undefined, a text longer than a one-byte length, and an empty one.
  std::u16string cp1252;
  for (int b = 0x20; b < 0x100; ++b) cp1252.push_back(AnsiParaUnidade(static_cast<unsigned char>(b)));
  const std::u16string casos[] = {u"", u"Jos\u00e9 da Concei\u00e7\u00e3o", cp1252, u"\u0141\u00f3d\u017a \u20ac 5",
                                  std::u16string(300, u'M'), std::u16string(70000, u'\u00e7'), u"\u0081\u008d\u008f\u0090\u009d"};
  for (const std::u16string& c : casos) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    DefineTodos(t, c);
    ConfereTodos(t, c);
  }
  // Each title keeps its own after the others were made.
  for (size_t i = 0; i < std::size(casos); ++i) ConfereTodos(boleto.ListadeBoletos()[static_cast<int>(i)], casos[i]);
}

TEST(ArmazemTitulos, TextsEmptiedAndChangedInAnyOrderKeepTheOthers) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  TZuvoSacado& s = t.Sacado();
  s.SetFone(u"fone");  // the last field first: the ones before it are empty
  EXPECT_EQ(s.NomeSacado(), u"");
  EXPECT_EQ(s.Fone(), u"fone");
  s.SetNomeSacado(u"nome");
  s.SetFone(u"");
  EXPECT_EQ(s.NomeSacado(), u"nome");
  EXPECT_EQ(s.Fone(), u"");
  s.SetNomeSacado(u"");
  t.SetEspecieDoc(u"");
  EXPECT_EQ(t.Texto(TZuvoCampoTexto::NomeSacado).size(), 0u);
  for (int campo = 0; campo < kCamposTexto; ++campo)
    EXPECT_TRUE(t.Texto(static_cast<TZuvoCampoTexto>(campo)).empty()) << campo;
}

// Texts changed over and over leave room behind; once it passes what the titles hold, the texts
// move to fresh blocks and every title still reads its own.
TEST(ArmazemTitulos, TextsChangedOverAndOverStayEveryTitlesOwn) {
  TZuvoBoleto boleto;
  std::mt19937 aleatorio(7);
  std::vector<std::u16string> esperado(200);
  for (int i = 0; i < 200; ++i) boleto.CriarTituloNaLista();
  for (int rodada = 0; rodada < 300; ++rodada) {
    for (int i = 0; i < 200; ++i) {
      std::u16string texto = IntToStr(rodada) + u"/" + IntToStr(i) + std::u16string(aleatorio() % 90, u'x');
      boleto.ListadeBoletos()[i].Sacado().SetNomeSacado(texto);
      esperado[static_cast<size_t>(i)] = std::move(texto);
    }
  }
  for (int i = 0; i < 200; ++i) EXPECT_EQ(boleto.ListadeBoletos()[i].Sacado().NomeSacado(), esperado[static_cast<size_t>(i)]);
}

// One text changed at a time, on titles filled side by side: a change made where the block lies
// (the list's last block, or one that shrinks) and one that moves it give the same texts.
TEST(ArmazemTitulos, ATextChangedWhereItLiesKeepsEveryOtherText) {
  using Setter = void (*)(TZuvoTitulo&, std::u16string_view);
  using enum TZuvoCampoTexto;
  // Every text whose setter keeps what it is given (the nosso número and the wallet are checked).
  const std::pair<TZuvoCampoTexto, Setter> campos[] = {
      {NumeroDocumento, [](TZuvoTitulo& t, std::u16string_view v) { t.SetNumeroDocumento(v); }},
      {EspecieDoc, [](TZuvoTitulo& t, std::u16string_view v) { t.SetEspecieDoc(v); }},
      {NomeSacado, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetNomeSacado(v); }},
      {CNPJCPF, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetCNPJCPF(v); }},
      {Logradouro, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetLogradouro(v); }},
      {Numero, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetNumero(v); }},
      {Bairro, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetBairro(v); }},
      {Cidade, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetCidade(v); }},
      {UF, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetUF(v); }},
      {CEP, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetCEP(v); }},
      {LocalPagamento, [](TZuvoTitulo& t, std::u16string_view v) { t.SetLocalPagamento(v); }},
      {Instrucao1, [](TZuvoTitulo& t, std::u16string_view v) { t.SetInstrucao1(v); }},
      {Instrucao2, [](TZuvoTitulo& t, std::u16string_view v) { t.SetInstrucao2(v); }},
      {SeuNumero, [](TZuvoTitulo& t, std::u16string_view v) { t.SetSeuNumero(v); }},
      {Complemento, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetComplemento(v); }},
      {Email, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetEmail(v); }},
      {Fone, [](TZuvoTitulo& t, std::u16string_view v) { t.Sacado().SetFone(v); }},
      {CodigoLiquidacao, [](TZuvoTitulo& t, std::u16string_view v) { t.SetCodigoLiquidacao(v); }},
      {CodigoLiquidacaoDescricao, [](TZuvoTitulo& t, std::u16string_view v) { t.SetCodigoLiquidacaoDescricao(v); }},
      {AgenciaLiquidacao, [](TZuvoTitulo& t, std::u16string_view v) { t.Liquidacao().SetAgencia(v); }},
      {OrigemLiquidacao, [](TZuvoTitulo& t, std::u16string_view v) { t.Liquidacao().SetOrigem(v); }},
      {FormaPagtoLiquidacao, [](TZuvoTitulo& t, std::u16string_view v) { t.Liquidacao().SetFormaPagto(v); }}};
  // Empty, short, in the code page or not, past a one-byte length, and a block past the size its
  // title keeps (two bytes' worth), which is then found by walking it.
  const std::u16string formas[] = {u"", u"a", u"Jos\u00e9", u"\u0141\u00f3d\u017a", std::u16string(250, u'M'),
                                   std::u16string(3, u'\u20ac') + u"x", std::u16string(300, u'\u0141'),
                                   std::u16string(33000, u'\u0141')};
  TZuvoBoleto boleto;
  std::mt19937 aleatorio(11);
  constexpr int kTitulos = 5;
  std::vector<std::vector<std::u16string>> esperado(kTitulos, std::vector<std::u16string>(kCamposTexto));
  for (int i = 0; i < kTitulos; ++i) {
    const TZuvoTitulo& t = boleto.CriarTituloNaLista();
    for (int c = 0; c < kCamposTexto; ++c)
      esperado[static_cast<size_t>(i)][static_cast<size_t>(c)] = t.Texto(static_cast<TZuvoCampoTexto>(c)).str();
  }
  for (int passo = 0; passo < 4000; ++passo) {
    // Mostly the last title, as a title being filled is; now and then one before it.
    const int i = aleatorio() % 4 == 0 ? static_cast<int>(aleatorio() % kTitulos) : kTitulos - 1;
    const auto& [campo, define] = campos[aleatorio() % std::size(campos)];
    const std::u16string& texto = formas[aleatorio() % std::size(formas)];
    define(boleto.ListadeBoletos()[i], texto);
    esperado[static_cast<size_t>(i)][static_cast<size_t>(campo)] = texto;
    for (int j = 0; j < kTitulos; ++j) {
      // Read apart and in one walk: a block that held a long text, or still does, and one that
      // never did are each walked the way their title says.
      TTextoCompacto juntos[kCamposTexto];
      boleto.ListadeBoletos()[j].Textos((uint32_t{1} << kCamposTexto) - 1, juntos);
      for (int c = 0; c < kCamposTexto; ++c) {
        ASSERT_EQ(boleto.ListadeBoletos()[j].Texto(static_cast<TZuvoCampoTexto>(c)).str(),
                  esperado[static_cast<size_t>(j)][static_cast<size_t>(c)])
            << "step " << passo << ", title " << j << ", field " << c;
        ASSERT_EQ(juntos[c].str(), esperado[static_cast<size_t>(j)][static_cast<size_t>(c)])
            << "step " << passo << ", title " << j << ", field " << c;
      }
    }
  }
}

TEST(ArmazemTitulos, TitlesStayWhereTheyAreAndBelongToTheirComponent) {
  TZuvoBoleto boleto;
  TListadeBoletos& lista = boleto.ListadeBoletos();
  std::vector<TZuvoTitulo*> titulos;
  // More than a block of titles, so that they span several.
  for (int i = 0; i < 5000; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNumeroDocumento(IntToStr(i));
    titulos.push_back(&t);
  }
  for (int i = 0; i < 5000; i += 997) {
    EXPECT_EQ(titulos[static_cast<size_t>(i)]->ZuvoBoleto(), &boleto);
    EXPECT_EQ(&lista[i], titulos[static_cast<size_t>(i)]);
  }
  // A title taken out: the ones after it move up in the list, not in memory.
  lista.Delete(10);
  EXPECT_EQ(lista.Count(), 4999);
  EXPECT_EQ(&lista[10], titulos[11]);
  EXPECT_EQ(lista[10].NumeroDocumento(), u"11");
  EXPECT_EQ(lista.IndexOf(titulos[4999]), 4998);
  // A new title goes at the end.
  TZuvoTitulo& novo = boleto.CriarTituloNaLista();
  EXPECT_EQ(lista.IndexOf(&novo), 4999);
  EXPECT_EQ(novo.NumeroDocumento(), u"");
  EXPECT_EQ(novo.EspecieDoc(), u"DM");
  int contados = 0;
  for (TZuvoTitulo* t : lista) contados += t != nullptr;
  EXPECT_EQ(contados, 5000);
}

// The blocks of an emptied list are kept for the next one, as they were left: a new list in them,
// of another component, reads only what it was given, texts swapped between title blocks and text
// blocks included.
TEST(ArmazemTitulos, AListMadeInTheBlocksOfAnEmptiedOneHoldsOnlyItsOwn) {
  const std::u16string longo(120, u'\u00e7');
  {
    TZuvoBoleto antigo;
    for (int i = 0; i < 9000; ++i) DefineTodos(antigo.CriarTituloNaLista(), longo + IntToStr(i));
    antigo.ListadeBoletos().Clear();
    for (int i = 0; i < 3000; ++i) DefineTodos(antigo.CriarTituloNaLista(), longo);
  }
  TZuvoBoleto boleto;
  std::vector<TZuvoTitulo*> titulos;
  for (int i = 0; i < 12000; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    if (i % 3 == 0) DefineTodos(t, IntToStr(i));
    if (i % 3 == 1) t.SetNumeroDocumento(IntToStr(i));
    titulos.push_back(&t);
  }
  for (int i = 0; i < 12000; ++i) {
    const TZuvoTitulo& t = *titulos[static_cast<size_t>(i)];
    ASSERT_EQ(t.ZuvoBoleto(), &boleto);
    if (i % 3 == 0) {
      ConfereTodos(t, IntToStr(i));
      continue;
    }
    EXPECT_EQ(t.NumeroDocumento(), i % 3 == 1 ? IntToStr(i) : u"");
    EXPECT_EQ(t.EspecieDoc(), u"DM");
    EXPECT_EQ(t.Sacado().NomeSacado(), u"");
    EXPECT_EQ(t.Instrucao1(), u"");
  }
}

TEST(ArmazemTitulos, AListHandedToAnotherOwnerKeepsItsTitles) {
  TZuvoBoleto boleto;
  boleto.CriarTituloNaLista().SetNumeroDocumento(u"primeiro");
  TListadeBoletos guardada(&boleto);
  std::swap(guardada, boleto.ListadeBoletos());
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  boleto.CriarTituloNaLista().SetNumeroDocumento(u"outro");
  ASSERT_EQ(guardada.Count(), 1);
  EXPECT_EQ(guardada[0].NumeroDocumento(), u"primeiro");
  EXPECT_EQ(guardada[0].ZuvoBoleto(), &boleto);
  guardada[0].Sacado().SetNomeSacado(u"ainda escreve");
  EXPECT_EQ(guardada[0].Sacado().NomeSacado(), u"ainda escreve");
  std::swap(guardada, boleto.ListadeBoletos());
  EXPECT_EQ(boleto.ListadeBoletos()[0].NumeroDocumento(), u"primeiro");
  EXPECT_EQ(guardada[0].NumeroDocumento(), u"outro");
  boleto.ListadeBoletos().Clear();
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  EXPECT_THROW(boleto.ListadeBoletos()[0], Exception);
}

// What a reader leaves empty through a title that can change goes; what the title holds stays.
TEST(ArmazemTitulos, EmptyPartsGoAndDataStay) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  (void)t.Mensagem();
  (void)t.ListaDadosNFe();
  (void)t.Sacado().SacadoAvalista();
  (void)t.MotivoRejeicaoComando();
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.DescartaPartesVazias();
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(150));
  TZuvoTitulo& u = boleto.CriarTituloNaLista();
  u.Mensagem().Add(u"linha");
  u.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista");
  u.DescartaPartesVazias();
  EXPECT_EQ(u.Mensagem().Count(), 1);
  EXPECT_EQ(u.Sacado().SacadoAvalista().NomeAvalista(), u"Avalista");
}

// The parts titles hold apart lie in the store too: given back by a title taken out or emptied,
// and taken again by the next, each title reads only its own.
TEST(ArmazemTitulos, PartsGivenBackAndTakenAgainStayEveryTitlesOwn) {
  TZuvoBoleto boleto;
  TListadeBoletos& lista = boleto.ListadeBoletos();
  for (int i = 0; i < 6000; ++i) boleto.CriarTituloNaLista().Sacado().SacadoAvalista().SetNomeAvalista(IntToStr(i));
  for (int i = 5999; i >= 0; i -= 2) lista.Delete(i);
  for (int i = 0; i < 3000; i += 3) {
    lista[i].Sacado().SacadoAvalista().SetNomeAvalista(u"");
    lista[i].DescartaPartesVazias();
  }
  for (int i = 0; i < 4000; ++i) boleto.CriarTituloNaLista().Mensagem().Add(u"nova " + IntToStr(i));
  ASSERT_EQ(lista.Count(), 7000);
  for (int i = 0; i < 3000; ++i) {
    EXPECT_EQ(lista[i].Sacado().SacadoAvalista().NomeAvalista(), i % 3 == 0 ? u"" : IntToStr(2 * i));
    EXPECT_EQ(lista[i].Mensagem().Count(), 0);
  }
  for (int i = 0; i < 4000; ++i) {
    const TZuvoTitulo& t = lista[3000 + i];
    ASSERT_EQ(t.Mensagem().Count(), 1);
    EXPECT_EQ(t.Mensagem()[0], u"nova " + IntToStr(i));
    EXPECT_EQ(t.Sacado().SacadoAvalista().NomeAvalista(), u"");
  }
}

// Parts of two sizes (the part apart, and a return's data beside it) given back and taken again
// in turn: each title reads only its own, and a part of one size is never handed out as the other.
TEST(ArmazemTitulos, PartsOfTwoSizesGivenBackAndTakenAgainStayEveryTitlesOwn) {
  TZuvoBoleto boleto;
  TListadeBoletos& lista = boleto.ListadeBoletos();
  for (int i = 0; i < 6000; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.Liquidacao().SetBanco(i + 1);
    t.SetValorRecebido(Currency::FromCents(i));
  }
  for (int i = 5999; i >= 0; i -= 2) lista.Delete(i);
  for (int i = 0; i < 4000; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    if (i % 2 == 0)
      t.SetValorRecebido(Currency::FromCents(100000 + i));
    else
      t.Mensagem().Add(u"nova " + IntToStr(i));
  }
  ASSERT_EQ(lista.Count(), 7000);
  for (int i = 0; i < 3000; ++i) {
    EXPECT_EQ(lista[i].Liquidacao().Banco(), 2 * i + 1) << i;
    EXPECT_EQ(lista[i].ValorRecebido(), Currency::FromCents(2 * i)) << i;
  }
  for (int i = 0; i < 4000; ++i) {
    const TZuvoTitulo& t = lista[3000 + i];
    EXPECT_EQ(t.Liquidacao().Banco(), 0) << i;
    EXPECT_EQ(t.ValorRecebido(), i % 2 == 0 ? Currency::FromCents(100000 + i) : Currency()) << i;
    EXPECT_EQ(t.Mensagem().Count(), i % 2 == 0 ? 0 : 1) << i;
  }
  lista.Clear();
  for (int i = 0; i < 3000; ++i) boleto.CriarTituloNaLista().SetValorRecebido(Currency::FromCents(i + 7));
  for (int i = 0; i < 3000; ++i) EXPECT_EQ(lista[i].ValorRecebido(), Currency::FromCents(i + 7)) << i;
}

// The block's own form: the ANSI bytes the exports give read back as the code page reads them.
TEST(BlocoTextos, AnsiBytesReadBackAsTheCodePageReadsThem) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  bloco_textos::Codificado novos[2] = {bloco_textos::Codificado::DeAnsi(bytes), bloco_textos::Codificado::DeAnsi("x")};
  std::vector<unsigned char> bloco;
  bloco_textos::MontaCom(nullptr, novos, 3, bloco);
  EXPECT_EQ(bloco_textos::Tamanho(bloco.data()), bloco.size());
  EXPECT_EQ(bloco_textos::Ler(bloco.data(), 0).str(), AnsiToNativeString(bytes));
  EXPECT_EQ(bloco_textos::Ler(bloco.data(), 1).str(), u"x");
  EXPECT_TRUE(bloco_textos::Ler(bloco.data(), 5).empty());
}

// Several texts read in one walk answer what each read apart answers: every kind of entry (short
// and long ANSI, UTF-16 units, empty), fields past the block's end, and no block at all.
TEST(BlocoTextos, SeveralTextsInOneWalkAnswerWhatEachReadApartAnswers) {
  const std::u16string longo(300, u'L');
  const std::u16string textos[5] = {u"curto", longo, u"", u"Ω largo", u"fim"};
  bloco_textos::Codificado novos[5];
  for (int i = 0; i < 5; ++i) novos[i] = bloco_textos::Codificado(textos[i]);
  std::vector<unsigned char> bloco;
  bloco_textos::MontaCom(nullptr, novos, 0x1F, bloco);
  for (const unsigned char* b : {static_cast<const unsigned char*>(bloco.data()),
                                 static_cast<const unsigned char*>(nullptr)}) {
    for (const uint32_t quais : {0x1u, 0x1Fu, 0x12u, 0x28u, 0xC0u, 0x80000001u}) {
      SCOPED_TRACE(quais);
      TTextoCompacto lidos[32];
      bloco_textos::LerVarios(b, quais, lidos);
      int k = 0;
      for (int campo = 0; campo < 32; ++campo) {
        if (((quais >> campo) & 1u) == 0) continue;
        const TTextoCompacto apart = bloco_textos::Ler(b, campo);
        EXPECT_EQ(lidos[k].str(), apart.str()) << campo;
        EXPECT_EQ(lidos[k].Largo(), apart.Largo()) << campo;
        ++k;
      }
    }
  }
  // The texts themselves, not only agreement with the reader of one.
  TTextoCompacto lidos[3];
  bloco_textos::LerVarios(bloco.data(), 0x1Au, lidos);
  EXPECT_EQ(lidos[0].str(), longo);
  EXPECT_EQ(lidos[1].str(), u"Ω largo");
  EXPECT_EQ(lidos[2].str(), u"fim");
}

}  // namespace
