// The remittance driver: checks, directory and name, records in family order, the bytes of the
// file, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// A CNAB 400 bank with one detail record per title, and the message record when there is one.
class Layout400 : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  void GerarRegistroTransacao400(TZuvoTitulo& t, TStringList& remessa) override {
    TRegistro r(400);
    r.L(1, 1, u"1")
        .A(2, 41, t.Sacado().NomeSacado())
        .Valor(42, 54, t.ValorDocumento(), u"Valor do documento")
        .Brancos(55, 394)
        .N(395, 400, int64_t{remessa.Count()} + 1);
    remessa.Add(std::move(r).Texto());
    const std::u16string mensagem = MontaInstrucoesCNAB400(t, remessa.Count());
    if (!mensagem.empty()) remessa.Add(mensagem);
  }
};

// A CNAB 240 bank writing segments P and Q for every title and counting them in the batch.
class Layout240 : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& t) override {
    std::u16string texto;
    for (const char16_t* segmento : {u"P", u"Q"}) {
      TRegistro r(240);
      r.N(1, 3, fpNumero).L(4, 7, u"0001").L(8, 8, u"3").N(9, 13, int64_t{fpQtdRegsLote} + 1).L(14, 14, segmento)
          .A(15, 54, t.Sacado().NomeSacado())
          .Brancos(55, 240);
      if (!texto.empty()) texto += u"\r\n";
      texto += std::move(r).Texto();
      ++fpQtdRegsLote;
    }
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();
    return texto;
  }
};

// A bank whose writer refuses the second title.
class LayoutQueFalha : public Layout400 {
 public:
  using Layout400::Layout400;
  void GerarRegistroTransacao400(TZuvoTitulo& t, TStringList& remessa) override {
    if (remessa.Count() == 2) throw Exception(u"Falha no registro do título");
    Layout400::GerarRegistroTransacao400(t, remessa);
  }
};

class LayoutSemNome : public Layout400 {
 public:
  using Layout400::Layout400;
  std::u16string CalcularNomeArquivoRemessa() override { return {}; }
};

class RemessaDriver : public ::testing::Test {
 protected:
  RemessaDriver() : relogio_(EncodeDateTime(2024, 12, 9, 14, 30, 15, 0)) {
    TZuvoCedente& c = boleto_.Cedente();
    c.SetNomeCedente(u"Empresa Teste");
    c.SetCodigoCedente(u"123");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    boleto_.SetDirArqRemessa(dir_.U());
  }

  TZuvoTitulo& NovoTitulo(const std::u16string& sacado, int64_t centavos) {
    TZuvoTitulo& t = boleto_.CriarTituloNaLista();
    t.Sacado().SetNomeSacado(sacado);
    // The rest of what every remittance checks of the payer.
    t.Sacado().SetCNPJCPF(u"111.444.777-35");
    t.Sacado().SetUF(u"SP");
    t.Sacado().SetCEP(u"01310-100");
    t.SetValorDocumento(Currency::FromCents(centavos));
    return t;
  }

  ScopedClock relogio_;
  DiretorioTemporario dir_;
  TZuvoBoleto boleto_;
};

}  // namespace

TEST_F(RemessaDriver, ChecksTheListThenTheBeneficiaryInOrder) {
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessa(1); })), "Lista de Boletos está vazia");
  NovoTitulo(u"Fulano", 100);

  TZuvoCedente& c = boleto_.Cedente();
  c.SetAgenciaDigito(u"");
  c.SetAgencia(u"");
  c.SetContaDigito(u"");
  c.SetConta(u"");
  c.SetNomeCedente(u"");
  const struct {
    std::function<void()> corrige;
    const char* mensagem;
  } passos[] = {
      {[&] { c.SetNomeCedente(u"Empresa"); }, "Nome do cedente (pNome) não informado"},
      {[&] { c.SetConta(u"12345"); }, "Conta do cedente (pConta) não informada"},
      {[&] { c.SetContaDigito(u"6"); }, "Dígito da conta do cedente (pContaDigito) não informado"},
      {[&] { c.SetAgencia(u"1234"); }, "Agência do cedente (pAgencia) não informada"},
      {[&] { c.SetAgenciaDigito(u"5"); }, "Dígito da agência do cedente (pAgenciaDigito) não informado"},
  };
  for (const auto& p : passos) {
    EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessa(1); })), p.mensagem);
    p.corrige();
  }
  EXPECT_TRUE(dir_.Entradas().empty());
  EXPECT_EQ(boleto_.GerarRemessa(1), dir_.U("cb091201.rem"));
}

TEST_F(RemessaDriver, CreatesTheDirectoryOrSaysWhyItCannot) {
  NovoTitulo(u"Fulano", 100);
  boleto_.SetDirArqRemessa(dir_.U("a/b/c"));
  EXPECT_EQ(boleto_.GerarRemessa(1), dir_.U("a/b/c/cb091201.rem"));

  GravaBytes(dir_.U("arquivo"), "x");
  boleto_.SetDirArqRemessa(dir_.U("arquivo"));
  EXPECT_EQ(MensagemDe([&] { boleto_.GerarRemessa(1); }), u"Diretório inválido:\r\n" + dir_.U("arquivo"));

  // No folder at all is the host's omission, named as such.
  boleto_.SetDirArqRemessa(u"");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessa(1); })),
            "Diretório do arquivo de remessa (pDirArqRemessa de BOL_Boleto) não informado");
  EXPECT_EQ(dir_.Entradas(), (std::vector<std::string>{"a", "arquivo"}));
}

TEST_F(RemessaDriver, NamesTheFileAfterTheHostOrTheLayout) {
  NovoTitulo(u"Fulano", 100);
  EXPECT_EQ(boleto_.GerarRemessa(1), dir_.U("cb091201.rem"));
  EXPECT_EQ(boleto_.GerarRemessa(2), dir_.U("cb091202.rem"));
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  EXPECT_EQ(boleto_.GerarRemessa(3), dir_.U("REM01.TXT"));
  boleto_.SetDirArqRemessa(dir_.U() + u"/");
  EXPECT_EQ(boleto_.GerarRemessa(3), dir_.U() + u"//REM01.TXT");
  EXPECT_EQ(dir_.Entradas(), (std::vector<std::string>{"REM01.TXT", "cb091201.rem", "cb091202.rem"}));

  // A bank that names its files after the remittance number ignores the host's name.
  LayoutTeste inter(&boleto_.Banco(), 77, u"BANCO INTER");
  boleto_.SetDirArqRemessa(dir_.U());
  boleto_.SetNumeroArquivo(1);
  EXPECT_EQ(GerarArquivoRemessa(boleto_, inter, 42), dir_.U("cb091203.rem"));
  EXPECT_EQ(boleto_.NumeroArquivo(), 42);
  EXPECT_EQ(boleto_.NomeArqRemessa(), u"");
}

TEST_F(RemessaDriver, NoFileNameIsAFailureNotASilentSuccess) {
  NovoTitulo(u"Fulano", 100);
  LayoutSemNome layout(&boleto_.Banco());
  EXPECT_EQ(ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, layout, 1); })),
            "Nome do arquivo de remessa não definido: a remessa não foi gravada");
  EXPECT_TRUE(dir_.Entradas().empty());
}

TEST_F(RemessaDriver, Cnab400FileBytes) {
  NovoTitulo(u"Conceição Ñukasz", 12345);
  TZuvoTitulo& comMensagem = NovoTitulo(u"Beltrano", 50);
  comMensagem.Mensagem().Add(u"linha zero");
  comMensagem.Mensagem().Add(u"Após o vencimento, cobrar multa");
  NovoTitulo(u"Sicrano", 99);
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  Layout400 layout(&boleto_.Banco());

  const std::u16string nome = GerarArquivoRemessa(boleto_, layout, 5);
  EXPECT_EQ(nome, dir_.U("REM01.TXT"));
  const std::string bytes = LeBytes(nome);
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> linhas = LinhasCRLF(bytes);
  ASSERT_EQ(linhas.size(), 6u);  // header, 3 details, 1 message record, trailer
  for (size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].size(), 400u) << i;
    EXPECT_EQ(linhas[i].substr(394), ToUtf8(IntToStrZero(static_cast<int64_t>(i) + 1, 6))) << i;
  }
  EXPECT_EQ(linhas[0].substr(0, 11), "01REMESSA01");
  EXPECT_EQ(linhas[0].substr(110, 7), "0000005");
  // Windows-1252: ç, ã and Ñ as single bytes.
  EXPECT_EQ(linhas[1].substr(1, 16), "Concei\xE7\xE3o \xD1ukasz");
  EXPECT_EQ(linhas[1].substr(41, 13), "0000000012345");
  EXPECT_EQ(linhas[3].substr(0, 32), "2Apos o vencimento, cobrar multa");
  EXPECT_EQ(linhas[5][0], '9');
  EXPECT_EQ(boleto_.ListadeBoletos().Count(), 3);

  boleto_.SetRemoveAcentosArqRemessa(true);
  const std::vector<std::string> semAcentos = LinhasCRLF(LeBytes(GerarArquivoRemessa(boleto_, layout, 6)));
  ASSERT_EQ(semAcentos.size(), 6u);
  EXPECT_EQ(semAcentos[1].substr(1, 16), "Conceicao Nukasz");
}

TEST_F(RemessaDriver, Cnab240OneLinePerRecordEvenWhenAnEntryHoldsSeveral) {
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  NovoTitulo(u"Um", 10000);
  NovoTitulo(u"Dois", 5025);
  NovoTitulo(u"Três", 1);
  Layout240 layout(&boleto_.Banco());
  // What a remittance that failed half-way left behind must not reach this file's trailers.
  layout.SetQtdRegsLote(50);
  layout.SetQtdRegsCobranca(9);
  layout.SetVlrRegsCobranca(Currency::FromUnits(999));

  const std::vector<std::string> linhas = LinhasCRLF(LeBytes(GerarArquivoRemessa(boleto_, layout, 5)));
  ASSERT_EQ(linhas.size(), 10u);  // file and batch headers, six segments, batch and file trailers
  for (const std::string& l : linhas) EXPECT_EQ(l.size(), 240u);
  EXPECT_EQ(linhas[0].substr(0, 8), "23700000");
  EXPECT_EQ(linhas[1].substr(0, 9), "23700011R");
  EXPECT_EQ(linhas[2].substr(0, 14), "2370001300001P");
  EXPECT_EQ(linhas[3].substr(0, 14), "2370001300002Q");
  EXPECT_EQ(linhas[7].substr(0, 14), "2370001300006Q");
  EXPECT_EQ(linhas[6].substr(14, 4), "Tr\xEAs");
  // Six segments plus the batch's header and trailer; three titles; 150,26.
  EXPECT_EQ(linhas[8].substr(0, 46), "23700015         00000800000300000000000015026");
  EXPECT_EQ(linhas[9].substr(0, 35), "23799999         000001000010000000");
  EXPECT_EQ(layout.QtdRegsLote(), 0);
}

TEST_F(RemessaDriver, Cnab240OfTheBaseLayoutWritesAnEmptyLineForEachTitle) {
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  NovoTitulo(u"Um", 100);
  const std::vector<std::string> linhas = LinhasCRLF(LeBytes(boleto_.GerarRemessa(1)));
  ASSERT_EQ(linhas.size(), 5u);
  EXPECT_EQ(linhas[2], "");
  EXPECT_EQ(linhas[3].substr(17, 6), "000005");  // three records assumed for the one title
  EXPECT_EQ(linhas[4].substr(23, 6), "000007");
}

TEST_F(RemessaDriver, AFailedRemittanceLeavesNoFileAndKeepsTheOldOne) {
  NovoTitulo(u"Um", 100);
  NovoTitulo(u"Dois", 100);
  LayoutQueFalha layout(&boleto_.Banco());
  EXPECT_EQ(ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, layout, 1); })), "Falha no registro do título");
  EXPECT_TRUE(dir_.Entradas().empty());

  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  GravaBytes(dir_.U("REM01.TXT"), "remessa anterior\r\n");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, layout, 1); })), "Falha no registro do título");
  EXPECT_EQ(LeBytes(dir_.U("REM01.TXT")), "remessa anterior\r\n");
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"REM01.TXT"});

  // A complete remittance replaces it.
  Layout400 bom(&boleto_.Banco());
  GerarArquivoRemessa(boleto_, bom, 1);
  EXPECT_EQ(LeBytes(dir_.U("REM01.TXT")).size(), 4u * 402u);
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"REM01.TXT"});

  boleto_.SetNomeArqRemessa(u"nao/existe/REM.TXT");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, bom, 1); })).rfind("Cannot create file \"", 0), 0u);
}

namespace {
// A bank whose trailer numbers itself after the record before it, as some banks do, and whose
// writer may refuse a title late in the file.
class LayoutQueLeOUltimo : public Layout400 {
 public:
  using Layout400::Layout400;
  int recusa = 0;
  void GerarRegistroTransacao400(TZuvoTitulo& t, TStringList& remessa) override {
    if (recusa > 0 && remessa.Count() == recusa) throw Exception(u"Falha no registro do título");
    Layout400::GerarRegistroTransacao400(t, remessa);
  }
  void GerarRegistroTrailler400(TStringList& remessa) override {
    const std::u16string& ultimo = remessa[remessa.Count() - 1];
    TRegistro r(400);
    r.L(1, 1, u"9").Brancos(2, 388).L(389, 394, ultimo.substr(394, 6)).N(395, 400, int64_t{remessa.Count()} + 1);
    remessa.Add(std::move(r).Texto());
  }
};
}  // namespace

// Records go to the file as they are made, in blocks: a file far larger than one block is whole,
// numbered to the end, and a trailer still reads the record before it.
TEST_F(RemessaDriver, ALargeRemittanceIsWholeAndItsTrailerSeesTheLastRecord) {
  for (int i = 0; i < 1000; ++i) NovoTitulo(u"Sacado " + IntToStr(i), 100 + i);
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  LayoutQueLeOUltimo layout(&boleto_.Banco());
  const std::string bytes = LeBytes(GerarArquivoRemessa(boleto_, layout, 1));
  EXPECT_EQ(bytes, MontarRemessa(boleto_, layout, 1));
  const std::vector<std::string> linhas = LinhasCRLF(bytes);
  ASSERT_EQ(linhas.size(), 1002u);
  for (size_t i = 0; i < linhas.size(); ++i)
    ASSERT_EQ(linhas[i].substr(394), ToUtf8(IntToStrZero(static_cast<int64_t>(i) + 1, 6))) << i;
  EXPECT_EQ(linhas[1000].substr(1, 11), "Sacado 999 ");
  EXPECT_EQ(linhas[1001].substr(388, 6), "001001");

  // Refused after several blocks went to the temporary file: no file, the old one as it was.
  GravaBytes(dir_.U("REM01.TXT"), "remessa anterior\r\n");
  layout.recusa = 900;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, layout, 1); })), "Falha no registro do título");
  EXPECT_EQ(LeBytes(dir_.U("REM01.TXT")), "remessa anterior\r\n");
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"REM01.TXT"});
}

namespace {
// A bank whose entries hold every kind of line break and any character: a text of the title's
// that no title check looks at, as a layout's own text may be.
class LayoutTextoLivre : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& t) override { return t.Instrucao3(); }
};
}  // namespace

TEST_F(RemessaDriver, EveryBreakEndsALineAndEveryCharacterBecomesOneByte) {
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  NovoTitulo(u"Pagador", 1).SetInstrucao3(u"abc\rdef\nghi\r\n\r\njkl\r\n");
  NovoTitulo(u"Pagador", 1).SetInstrucao3(u"ação\tx€Šzzzzzzzzç");
  NovoTitulo(u"Pagador", 1).SetInstrucao3(u"");
  LayoutTextoLivre layout(&boleto_.Banco());

  std::vector<std::string> linhas = LinhasCRLF(LeBytes(GerarArquivoRemessa(boleto_, layout, 1)));
  ASSERT_EQ(linhas.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(linhas.begin() + 2, linhas.end() - 2),
            (std::vector<std::string>{"abc", "def", "ghi", "", "jkl", "", "a\xE7\xE3o x\x80\x8Azzzzzzzz\xE7", ""}));

  boleto_.SetRemoveAcentosArqRemessa(true);
  linhas = LinhasCRLF(LeBytes(GerarArquivoRemessa(boleto_, layout, 1)));
  ASSERT_EQ(linhas.size(), 12u);
  EXPECT_EQ(linhas[8], "acao x  zzzzzzzzc");
}

// A character the code page lacks never goes as "?": the remittance is refused naming the file's
// line and the column where it would go, on a short line and on a long one (a unit from U+8000
// up among them, which the long lines' narrowing packs as a NUL), with accents removed too; no file
// is written.
TEST_F(RemessaDriver, CharacterOutsideTheCodePageIsRefusedAtItsColumn) {
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  const struct {
    std::u16string texto;
    std::string recusa;
  } casos[] = {
      {u"x\uAC00y", "Registro 3 da remessa, posição 2: o caractere U+AC00"},
      {u"0123456789abcdef\uAC00", "Registro 3 da remessa, posição 17: o caractere U+AC00"},
      {u"\uFF21" + std::u16string(20, u'x'), "Registro 3 da remessa, posição 1: o caractere U+FF21"},
      {u"abc\r\n" + std::u16string(20, u'y') + u"\u0100", "Registro 4 da remessa, posição 21: o caractere U+0100"},
      {u"a\U0001F600", "Registro 3 da remessa, posição 2: o caractere U+1F600"},
  };
  for (const auto& caso : casos) {
    for (const bool semAcentos : {false, true}) {
      SCOPED_TRACE(caso.recusa + (semAcentos ? ", sem acentos" : ""));
      boleto_.ListadeBoletos().Clear();
      boleto_.SetRemoveAcentosArqRemessa(semAcentos);
      NovoTitulo(u"Pagador", 1).SetInstrucao3(caso.texto);
      LayoutTextoLivre layout(&boleto_.Banco());
      const std::string mensagem = ToUtf8(MensagemDe([&] { GerarArquivoRemessa(boleto_, layout, 1); }));
      EXPECT_EQ(mensagem.substr(0, caso.recusa.size()), caso.recusa);
      EXPECT_NE(mensagem.find("não cabe no arquivo de remessa, que é gravado em Windows-1252"), std::string::npos);
      EXPECT_TRUE(dir_.Entradas().empty());
    }
  }
}

// Lines of 16 units and more, which are narrowed sixteen units a turn: every kind of unit, first,
// inside and in the last sixteen, which overlap the ones before.
TEST_F(RemessaDriver, LongLinesBecomeTheSameBytesAsShortOnes) {
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  const struct {
    std::u16string linha;
    std::vector<std::string> bytes;
  } casos[] = {
      {u"0123456789abcdef", {"0123456789abcdef"}},
      {u"0123456789abcdefghijklmnopqrstuvwxyz", {"0123456789abcdefghijklmnopqrstuvwxyz"}},
      {u"0123456789abcdef\u0160", {"0123456789abcdef\x8A"}},
      {u"\u2122" + std::u16string(20, u'x'), {"\x99" + std::string(20, 'x')}},
      // A control character of a free text goes as a blank, as the title's data and its boleto show
      // it: NUL, TAB, DEL and the C1 units the code page's undefined bytes bring.
      {std::u16string(u"abc\0defghijklmnopq", 18), {"abc defghijklmnopq"}},
      {u"0123456789\u007F\u0081\u008D\u008F\u0090\u009Dabcd", {"0123456789      abcd"}},
      {u"ab\u007Fc", {"ab c"}},
      {u"0123456789abcdef\u00E9", {"0123456789abcdef\xE9"}},
      {u"\u0152" + std::u16string(17, u'y') + u"\u20AC", {"\x8C" + std::string(17, 'y') + "\x80"}},
      {u"0123456789\tabcdefgh", {"0123456789 abcdefgh"}},
      {u"0123456789abcdefgh\rij", {"0123456789abcdefgh", "ij"}},
      {u"\n0123456789abcdefghij", {"", "0123456789abcdefghij"}},
      // Longer than the block the lines are gathered in, and split only after it was tried whole.
      {std::u16string(70000, u'z') + u"\r\nfim", {std::string(70000, 'z'), "fim"}},
  };
  std::vector<std::string> esperadas;
  for (const auto& caso : casos) {
    NovoTitulo(u"Pagador", 1).SetInstrucao3(caso.linha);
    esperadas.insert(esperadas.end(), caso.bytes.begin(), caso.bytes.end());
  }
  LayoutTextoLivre layout(&boleto_.Banco());
  const std::vector<std::string> linhas = LinhasCRLF(LeBytes(GerarArquivoRemessa(boleto_, layout, 1)));
  ASSERT_EQ(linhas.size(), esperadas.size() + 4);
  EXPECT_EQ(std::vector<std::string>(linhas.begin() + 2, linhas.end() - 2), esperadas);
}

TEST_F(RemessaDriver, StreamGetsExactlyTheFileBytesOfBothFamilies) {
  NovoTitulo(u"Conceição", 12345);
  NovoTitulo(u"Beltrano", 50).Mensagem().Add(u"Após o vencimento, cobrar multa");
  Layout400 layout400(&boleto_.Banco());
  Layout240 layout240(&boleto_.Banco());
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    SCOPED_TRACE(familia == TZuvoLayoutRemessa::c400 ? "CNAB 400" : "CNAB 240");
    boleto_.SetLayoutRemessa(familia);
    TZuvoBancoClass& layout = familia == TZuvoLayoutRemessa::c400 ? static_cast<TZuvoBancoClass&>(layout400)
                                                                  : static_cast<TZuvoBancoClass&>(layout240);
    // Written to the stream first: no file appears, so the file written next gets the same name.
    std::ostringstream stream;
    stream << "antes|";
    const std::u16string nome = GerarStreamRemessa(boleto_, layout, 7, stream);
    EXPECT_TRUE(dir_.Entradas().empty());
    EXPECT_EQ(GerarArquivoRemessa(boleto_, layout, 7), nome);
    EXPECT_EQ(nome, dir_.U("cb091201.rem"));
    EXPECT_EQ(stream.str(), "antes|" + LeBytes(nome));
    EXPECT_GT(LinhasCRLF(LeBytes(nome)).size(), 3u);
    std::filesystem::remove(ToUtf8(nome));
  }

  // The component's own operation, on its bank's layout, with the host's file name.
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  std::ostringstream stream;
  EXPECT_EQ(boleto_.GerarRemessaStream(3, stream), dir_.U() + u"/REM01.TXT");
  EXPECT_TRUE(dir_.Entradas().empty());
  EXPECT_EQ(stream.str(), LeBytes(boleto_.GerarRemessa(3)));
}

TEST_F(RemessaDriver, StreamChecksTheRunAndSaysWhenItCannotTakeTheBytes) {
  std::ostringstream vazio;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessaStream(1, vazio); })), "Lista de Boletos está vazia");
  NovoTitulo(u"Um", 100);
  boleto_.Cedente().SetConta(u"");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessaStream(1, vazio); })), "Conta do cedente (pConta) não informada");
  EXPECT_EQ(vazio.str(), "");
  boleto_.Cedente().SetConta(u"12345");

  // No directory is needed: nothing is created.
  boleto_.SetDirArqRemessa(dir_.U("nao/existe"));
  std::ostringstream stream;
  EXPECT_EQ(boleto_.GerarRemessaStream(1, stream), dir_.U("nao/existe/cb091201.rem"));
  EXPECT_FALSE(LinhasCRLF(stream.str()).empty());
  EXPECT_TRUE(dir_.Entradas().empty());

  std::ofstream fechado;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.GerarRemessaStream(1, fechado); })), "Falha ao gravar a remessa no stream");
}
