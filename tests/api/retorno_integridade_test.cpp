// A return read through the exports is all or nothing, for every bank kind and both families: a
// damaged file (cut anywhere, a letter or a NUL in a column of a detail, an impossible date)
// either reads whole or fails naming the file and the line, and in both cases the host's
// titles, beneficiary and bank answer exactly what they answered before the call.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "api/library.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Host;
using enum TZuvoTipoCobranca;

constexpr char16_t kCNPJ[] = u"11222333000181";

std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }

// A line of `largura` columns filled with `preenchimento`, with fields written over it (1-based).
struct Linha {
  std::u16string texto;
  Linha(int largura, char16_t preenchimento) : texto(static_cast<size_t>(largura), preenchimento) {}
  Linha& Em(int coluna, std::u16string_view valor) {
    texto.replace(static_cast<size_t>(coluna - 1), valor.size(), valor);
    return *this;
  }
};

// A minimal return of either family, in the FEBRABAN frame every layout's reader shares: zeros
// wherever a field may be (a zero is a number, a "no date" and a text alike), the bank's number,
// a valid CNPJ and an agreement where the beneficiary's go, and amounts and dates in the columns
// most banks put them. Each family has two titles.
std::vector<std::u16string> Retorno(TZuvoLayoutRemessa familia, int banco, char16_t tipoDetalhe = u'1') {
  const std::u16string numero = IntToStrZero(banco, 3);
  if (familia == TZuvoLayoutRemessa::c400) {
    auto detalhe = [&](int sequencia) {
      return Linha(400, u'0')
          .Em(1, std::u16string(1, tipoDetalhe) + u"02")
          .Em(4, kCNPJ)
          .Em(109, u"06")
          .Em(153, u"0000000123456")
          .Em(254, u"0000000123000")
          .Em(395, IntToStrZero(sequencia, 6))
          .texto;
    };
    return {Linha(400, u'0')
                .Em(1, u"02RETORNO01COBRANCA       ")
                .Em(47, u"EMPRESA                       ")
                .Em(77, numero)
                .Em(80, u"BANCO          ")
                .Em(395, u"000001")
                .texto,
            detalhe(2), detalhe(3), Linha(400, u'0').Em(1, u"9201").Em(5, numero).Em(395, u"000004").texto};
  }
  auto registro = [&](std::u16string_view lote, std::u16string_view tipo) {
    return Linha(240, u'0').Em(1, numero).Em(4, lote).Em(8, tipo);
  };
  auto segmento = [&](int sequencia, std::u16string_view letra) {
    return registro(u"0001", u"3").Em(9, IntToStrZero(sequencia, 5)).Em(14, letra).Em(15, u" 06");
  };
  auto t = [&](int sequencia) {
    return segmento(sequencia, u"T").Em(55, u"   1").Em(82, u"000000000123456").texto;
  };
  auto u = [&](int sequencia) {
    return segmento(sequencia, u"U").Em(78, u"000000000123000").Em(138, u"1503202416032024").texto;
  };
  return {registro(u"0000", u"0")
              .Em(9, u"         2")
              .Em(19, kCNPJ)
              .Em(33, u"001234567")
              .Em(73, u"EMPRESA                       BANCO")
              .Em(133, u"          2")
              .texto,
          registro(u"0001", u"1").Em(9, u"T01").Em(18, u"20").Em(20, kCNPJ).Em(134, u"02").Em(136, kCNPJ).texto,
          t(1),
          u(2),
          t(3),
          u(4),
          registro(u"0001", u"5").texto,
          registro(u"9999", u"9").texto};
}

std::string Bytes(const std::vector<std::u16string>& linhas) {
  std::string bytes;
  for (const std::u16string& l : linhas) bytes += NativeStringToAnsi(l) + "\r\n";
  return bytes;
}

std::vector<std::u16string> Campos(const std::u16string& resposta) {
  std::vector<std::u16string> campos(1);
  for (char16_t c : resposta) {
    if (c == u'|')
      campos.emplace_back();
    else
      campos.back().push_back(c);
  }
  return campos;
}

// The fields of a title that carry what the bank paid and when: amounts 3, 4, 14, 17 and dates
// 15, 16. A damaged file read as whole must answer them as the undamaged file does.
std::u16string Valores(const std::u16string& dados) {
  const std::vector<std::u16string> c = Campos(dados);
  if (c.size() != 18) return dados;
  return c[3] + u"|" + c[4] + u"|" + c[14] + u"|" + c[15] + u"|" + c[16] + u"|" + c[17];
}

// A damaged copy of a valid file, and what it is.
struct Dano {
  std::string bytes;
  std::string descricao;
  int linha;  // 1-based line the damage is in; 0 when it cuts the file between lines
  // Lines left whole or in part: a title whose last line a cut took away is not the file's
  // title any more (a segment T without its U tells no payment), only what the file still holds.
  int linhasPresentes = 1000;
  // Digits over digits: in a layout that reads the columns as an amount, not a date, they are
  // another amount no reader can tell from a true one.
  bool soDigitos = false;
};

class RetornoIntegridade : public ::testing::Test {
 protected:
  RetornoIntegridade() {
    ::testing::internal::CaptureStderr();  // failures also go to the message box channel
    arquivo_ = (std::filesystem::temp_directory_path() / ("tavro_integridade_" + std::to_string(::getpid()) + ".ret"))
                   .string();
  }
  ~RetornoIntegridade() override {
    ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(arquivo_);
    boleto_.SetNomeArqRetorno({});
    boleto_.SetLeCedenteRetorno(false);
    api::BOL_LimparBoletos();
  }

  std::u16string Ler(const std::string& bytes) {
    std::ofstream(arquivo_, std::ios::binary | std::ios::trunc) << bytes;
    return Texto(api::BOL_LerRetorno(arquivo_.c_str()));
  }

  // The host before the read: a bank of its own (through BOL_Banco, with a guidance line and a
  // maximum nosso número size, when the file's number leads to the kind read; otherwise the kind
  // itself, as the host reaches it), its beneficiary, options and two titles not sent yet.
  void PreparaHost(TZuvoTipoCobranca tipo, int numeroArquivo) {
    api::BOL_LimparBoletos();
    const bool trocaPeloArquivo = TipoDoNumero(numeroArquivo) == tipo;
    if (trocaPeloArquivo) {
      const char* host = numeroArquivo == 237 ? "cobItau" : "cobBradesco";
      ASSERT_EQ(Texto(api::BOL_Banco(host, "", "ORIENTACAO DO HOST", 9, 0, 0)), u"OK");
    } else {
      boleto_.Banco().SetTipoCobranca(tipo);
      boleto_.Banco().OrientacoesBanco().Add(u"ORIENTACAO DO HOST");
    }
    Host::Beneficiario b;
    b.CNPJCPF = "11.444.777/0001-61";  // not the file's: a read that takes the file's shows it
    b.Agencia = "123";
    b.Conta = "12345";
    b.Convenio = "1234567";
    b.CodigoCedente = "4321";
    api::BOL_Cedente(b.Agencia.c_str(), b.AgenciaDigito.c_str(), b.Bairro.c_str(), b.CaracTitulo.c_str(),
                     b.CEP.c_str(), b.Cidade.c_str(), b.CNPJCPF.c_str(), b.CodigoCedente.c_str(),
                     b.CodigoTransmissao.c_str(), b.Complemento.c_str(), b.Conta.c_str(), b.ContaDigito.c_str(),
                     b.Convenio.c_str(), b.Logradouro.c_str(), b.Modalidade.c_str(), b.Nome.c_str(),
                     b.NumeroRes.c_str(), b.ResponEmissao.c_str(), b.Telefone.c_str(), b.TipoCarteira.c_str(),
                     b.TipoInscricao.c_str(), b.UF.c_str());
    api::BOL_Boleto("01/03/2024", "02/03/2024", "", "", "True", "CNAB240", "True", "", "HOST.RET", "", 7);
    for (const char* nossoNumero : {"1", "2"}) {
      Host::Titulo t;
      t.NossoNumero = nossoNumero;
      t.SacadoNome = std::string("PAGADOR ") + nossoNumero;
      api::BOL_NovoTitulo(t.DataDocumento.c_str(), t.Vencimento.c_str(), t.NumeroDocumento.c_str(),
                          t.EspecieDoc.c_str(), t.Aceite.c_str(), t.DataProcessamento.c_str(), t.Carteira.c_str(),
                          t.NossoNumero.c_str(), t.SacadoNome.c_str(), t.SacadoCNPJCPF.c_str(),
                          t.SacadoLogradouro.c_str(), t.SacadoNumero.c_str(), t.SacadoBairro.c_str(),
                          t.SacadoCidade.c_str(), t.SacadoUF.c_str(), t.SacadoCEP.c_str(), t.LocalPagamento.c_str(),
                          t.DataMoraJuros.c_str(), t.DataDesconto.c_str(), t.DataAbatimento.c_str(),
                          t.DataProtesto.c_str(), t.Mensagem.c_str(), t.OcorrenciaOriginal.c_str(),
                          t.Instrucao1.c_str(), t.Instrucao2.c_str(), t.TipoPessoa.c_str(), t.DataMulta.c_str(),
                          t.ValorDocumento, t.ValorMoraJuros, t.ValorDesconto, t.ValorAbatimento,
                          t.PercentualMulta);
    }
  }

  // Everything a read may change, as the host sees it through the exports and as the component
  // holds it: the titles' data, the bank (its very layout object) and its settings, the
  // beneficiary and the file data.
  std::u16string Retrato() {
    TZuvoBanco& banco = boleto_.Banco();
    const TZuvoCedente& c = boleto_.Cedente();
    std::u16string r = Texto(api::BOL_DadosTitulo(0)) + u"\n" + Texto(api::BOL_DadosTitulo(1)) + u"\n" +
                       IntToStr(boleto_.ListadeBoletos().Count());
    r += u"\n" + EnumName(banco.TipoCobranca()) + u" " +
         IntToStr(static_cast<int64_t>(reinterpret_cast<uintptr_t>(&banco.BancoClass()))) + u" " +
         banco.OrientacoesBanco().Text() + IntToStr(banco.TamanhoMaximoNossoNum()) + u" " + banco.LocalPagamento();
    for (const std::u16string& campo :
         {c.NomeCedente(), c.CNPJCPF(), c.CodigoCedente(), c.Agencia(), c.AgenciaDigito(), c.Conta(),
          c.ContaDigito(), c.Convenio(), EnumName(c.TipoInscricao())})
      r += u"|" + campo;
    r += u"\n" + IntToStr(static_cast<int64_t>(boleto_.LayoutRemessa())) + u" " +
         IntToStr(boleto_.NumeroArquivo()) + u" " + FloatToStr(boleto_.DataArquivo()) + u" " +
         FloatToStr(boleto_.DataCreditoLanc()) + u" " + boleto_.NomeArqRetorno();
    return r;
  }

  // The kind a file of this bank number selects; none for a number no kind has.
  static std::optional<TZuvoTipoCobranca> TipoDoNumero(int numero) {
    TZuvoBoleto rascunho;
    try {
      return rascunho.GetTipoCobranca(numero, u"0");
    } catch (const Exception&) {
      return std::nullopt;
    }
  }

  ScopedClock relogio_{EncodeDate(2024, 6, 15)};
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  std::string arquivo_;
  TZuvoBoleto& boleto_ = *Initialize().Boleto;
};

// The damaged copies of a valid file: cut between lines, inside the header and every fifteen
// columns of the first detail (the trailer gone); letters over every digit column and a NUL in a
// few columns of the first detail (both segments of the first title in CNAB 240); an impossible
// date in the date columns of the FEBRABAN frame.
std::vector<Dano> Danos(const std::vector<std::u16string>& linhas, TZuvoLayoutRemessa familia) {
  std::vector<Dano> danos;
  std::vector<std::string> ansi;
  for (const std::u16string& l : linhas) ansi.push_back(NativeStringToAnsi(l));
  auto junta = [&](const std::vector<std::string>& ls) {
    std::string bytes;
    for (const std::string& l : ls) bytes += l + "\r\n";
    return bytes;
  };
  const std::string inteiro = junta(ansi);
  size_t inicio = 0;
  for (size_t i = 0; i < ansi.size(); ++i) {
    const size_t fim = inicio + ansi[i].size();
    const int presentes = static_cast<int>(i + 1);
    danos.push_back({inteiro.substr(0, fim), "corte no fim da linha " + std::to_string(i + 1), 0, presentes});
    danos.push_back({inteiro.substr(0, fim + 2), "corte após a linha " + std::to_string(i + 1), 0, presentes});
    inicio = fim + 2;
  }
  for (size_t coluna : {size_t{1}, size_t{9}, size_t{100}, ansi[0].size() - 1})
    danos.push_back({inteiro.substr(0, coluna), "corte no cabeçalho, coluna " + std::to_string(coluna), 1, 1});
  const size_t primeiro = familia == TZuvoLayoutRemessa::c400 ? 1 : 2;
  size_t antes = 0;
  for (size_t i = 0; i < primeiro; ++i) antes += ansi[i].size() + 2;
  for (size_t coluna = 1; coluna < ansi[primeiro].size(); coluna += 15)
    danos.push_back({inteiro.substr(0, antes + coluna),
                     "corte na coluna " + std::to_string(coluna) + " da linha " + std::to_string(primeiro + 1),
                     static_cast<int>(primeiro + 1), static_cast<int>(primeiro + 1)});

  // The columns that tell what record a line is (a CNAB 240 line's record type and segment) are
  // left alone: a line they make another record is one the readers pass over, as they must.
  const bool c400 = familia == TZuvoLayoutRemessa::c400;
  auto estrutura = [&](size_t coluna) { return !c400 && (coluna == 8 || coluna == 14); };
  const size_t detalhes = c400 ? 1 : 2;
  for (size_t d = primeiro; d < primeiro + detalhes; ++d) {
    // Letters over every digit, a few neighbouring columns at a time: any number or date column
    // under them must fail the read, whatever layout reads it.
    for (size_t coluna = 0; coluna < ansi[d].size();) {
      std::vector<std::string> copia = ansi;
      const size_t de = coluna;
      for (int n = 0; n < 8 && coluna < ansi[d].size(); ++coluna) {
        if (ansi[d][coluna] < '0' || ansi[d][coluna] > '9' || estrutura(coluna + 1)) continue;
        copia[d][coluna] = 'A';
        ++n;
      }
      if (copia[d] == ansi[d]) continue;
      danos.push_back({junta(copia),
                       "letras nas colunas " + std::to_string(de + 1) + " a " + std::to_string(coluna) + " da linha " +
                           std::to_string(d + 1),
                       static_cast<int>(d + 1)});
    }
    for (size_t coluna : {14, 110, 200}) {
      if (coluna > ansi[d].size() || estrutura(coluna)) continue;
      std::vector<std::string> copia = ansi;
      copia[d][coluna - 1] = '\0';
      danos.push_back({junta(copia), "NUL na coluna " + std::to_string(coluna) + " da linha " + std::to_string(d + 1),
                       static_cast<int>(d + 1)});
    }
  }
  // A day or month of 00 is no date (banks fill so a date they do not have); out of range is damage.
  const std::pair<size_t, std::string> datas400[] = {{111, "310224"}, {147, "310224"}, {296, "310224"},
                                                     {111, "320124"}, {147, "151324"}, {296, "151324"}};
  const std::pair<size_t, std::string> datas240[] = {{74, "31022024"}, {138, "31022024"}, {146, "31022024"},
                                                     {74, "32012024"}, {138, "15132024"}, {146, "15132024"}};
  for (const auto& [coluna, data] : familia == TZuvoLayoutRemessa::c400 ? std::span(datas400) : std::span(datas240)) {
    const size_t d = familia == TZuvoLayoutRemessa::c400 ? 1 : coluna == 74 ? 2 : 3;
    std::vector<std::string> copia = ansi;
    copia[d].replace(coluna - 1, data.size(), data);
    danos.push_back({junta(copia), data + " na coluna " + std::to_string(coluna) + " da linha " + std::to_string(d + 1),
                     static_cast<int>(d + 1), 1000, true});
  }
  return danos;
}

// The file a kind reads in a family: its number (or its correspondent's, for the layouts that
// read their partner bank's files) and its detail record type.
struct ArquivoDoTipo {
  int numero;
  std::vector<std::u16string> linhas;
  // The families some layouts refuse whole.
  bool recusada;
};

ArquivoDoTipo ArquivoDe(TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia) {
  const bool c400 = familia == TZuvoLayoutRemessa::c400;
  TZuvoBoleto rascunho;
  rascunho.Banco().SetTipoCobranca(tipo);
  const bool correspondente = c400 ? tipo == cobBradescoSICOOB || tipo == cobSafraBradesco ||
                                         tipo == cobBancoPineBradesco
                                   : tipo == cobBancoDoBrasilSICOOB;
  const int numero = correspondente ? rascunho.Banco().NumeroCorrespondente() : rascunho.Banco().Numero();
  const bool recusada = c400 ? tipo == cobBancoABCBrasil || tipo == cobBTGPactual
                             : tipo == cobBancoInter || tipo == cobBS2 || tipo == cobBancoVotorantim;
  return {numero, Retorno(familia, numero, tipo == cobBancoCECRED ? u'7' : u'1'), recusada};
}

// `caso(tipo, familia, numero, linhas)` for the return of every kind from `primeiro` (1 where
// title data are asked, which no title answers without a bank) in both families, save those a
// layout refuses whole, the trace naming the kind and the family.
template <class Caso>
void EmCadaRetorno(size_t primeiro, Caso caso) {
  for (size_t i = primeiro; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (auto familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      const ArquivoDoTipo arquivo = ArquivoDe(tipo, familia);
      if (arquivo.recusada) continue;
      SCOPED_TRACE(ToUtf8(EnumName(tipo)) + (familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240"));
      caso(tipo, familia, arquivo.numero, arquivo.linhas);
    }
  }
}

// Every bank kind, both families: each damaged copy of a file the kind reads either reads whole
// (what was paid and when as the undamaged file tells it) or fails naming the file and, for
// damage inside a record after the header, the line; and in both cases the host's titles,
// beneficiary and bank are exactly as they were after a failure.
TEST_F(RetornoIntegridade, EveryKindReadsADamagedFileWholeOrFailsNamingFileAndLineAndLosesNothing) {
  const std::u16string nome = FromUtf8(arquivo_);
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (auto familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      const bool c400 = familia == TZuvoLayoutRemessa::c400;
      const auto [numero, linhas, recusada] = ArquivoDe(tipo, familia);
      SCOPED_TRACE(ToUtf8(EnumName(tipo)) + (c400 ? " CNAB 400" : " CNAB 240"));

      PreparaHost(tipo, numero);
      std::u16string antes = Retrato();
      const std::u16string lido = Ler(Bytes(linhas));
      if (recusada) {
        EXPECT_FALSE(lido.starts_with(u"OK")) << ToUtf8(lido);
        EXPECT_EQ(Retrato(), antes);
        continue;
      }
      ASSERT_EQ(lido, u"OK|2");
      const std::u16string valores[2] = {Valores(Texto(api::BOL_DadosTitulo(0))),
                                         Valores(Texto(api::BOL_DadosTitulo(1)))};

      bool hostEmDia = false;
      for (const Dano& dano : Danos(linhas, familia)) {
        if (!hostEmDia) {
          PreparaHost(tipo, numero);
          antes = Retrato();
          hostEmDia = true;
        }
        const std::u16string r = Ler(dano.bytes);
        if (r.starts_with(u"OK|")) {
          hostEmDia = false;
          const int titulos = static_cast<int>(StrToInt64Def(r.substr(3), -1));
          EXPECT_LE(titulos, 2) << dano.descricao;
          // Title t ends in line 2 + t of a CNAB 400 file, 4 + 2t of a CNAB 240 file.
          for (int t = 0; t < titulos && t < 2 && !dano.soDigitos && (c400 ? 2 + t : 4 + 2 * t) <= dano.linhasPresentes; ++t)
            EXPECT_EQ(Valores(Texto(api::BOL_DadosTitulo(t))), valores[t]) << dano.descricao << ", título " << t;
          continue;
        }
        EXPECT_NE(r.find(nome), std::u16string::npos) << dano.descricao << ": " << ToUtf8(r);
        if (dano.linha > 1) {
          EXPECT_NE(r.find(u", linha " + IntToStr(dano.linha)), std::u16string::npos)
              << dano.descricao << ": " << ToUtf8(r);
        }
        EXPECT_EQ(Retrato(), antes) << dano.descricao << ": " << ToUtf8(r);
      }
    }
  }
}

// A document that fails its check is not the place to correct the beneficiary's (the peers' anonymised
// copies of real files carry such documents): every reader that takes the beneficiary's document from
// the file leaves it, and the person kind that tells how it is read, as they were, and the read goes
// on with every payment of the file.
TEST_F(RetornoIntegridade, EveryReaderLeavesTheBeneficiaryDocumentAsItWasWhenTheFileHoldsAnInvalidOne) {
  int validados = 0;
  EmCadaRetorno(0, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa, int numero,
                     const std::vector<std::u16string>& linhas) {
    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    const std::u16string valores = Valores(Texto(api::BOL_DadosTitulo(0)));
    // Layouts that leave the beneficiary's document as the host gave it have nothing to check.
    if (OnlyNumber(boleto_.Cedente().CNPJCPF()) != kCNPJ) return;
    ++validados;

    std::vector<std::u16string> invalidas = linhas;
    for (std::u16string& l : invalidas)
      for (size_t p; (p = l.find(kCNPJ)) != std::u16string::npos;) l.replace(p, 14, u"11222333000182");
    PreparaHost(tipo, numero);
    const std::u16string documento = boleto_.Cedente().CNPJCPF();
    const TZuvoPessoa pessoa = boleto_.Cedente().TipoInscricao();
    EXPECT_EQ(Ler(Bytes(invalidas)), u"OK|2");
    EXPECT_EQ(boleto_.Cedente().CNPJCPF(), documento);
    EXPECT_EQ(boleto_.Cedente().TipoInscricao(), pessoa);
    EXPECT_EQ(Valores(Texto(api::BOL_DadosTitulo(0))), valores);
  });
  EXPECT_GT(validados, 60);
}

// The CNAB 400 details of Bradesco's layout name the beneficiary's kind of inscription in columns
// 2-3: 01 CPF, 02 CNPJ, 03 PIS/PASEP, 98 none, 99 other. No reader refuses a file for the kind or
// the document it names; the readers of that layout take a CPF (zero-filled to the 14 columns) as
// the beneficiary's CPF, and leave the document as it was for the kinds that are no CPF or CNPJ.
TEST_F(RetornoIntegridade, EveryCnab400ReaderReadsEveryKindOfInscriptionOfTheBradescoLayout) {
  const TZuvoTipoCobranca familiaBradesco[] = {cobBradesco,        cobBancoAthenaBradesco, cobMoneyPlus,
                                               cobBancoPineBradesco, cobBradescoSICOOB,    cobSafraBradesco,
                                               cobUnicredRS,       cobUnicredSC,           cobUniprimeNortePR,
                                               cobCitiBank};
  struct Inscricao {
    const char16_t* colunas2a17;
    const char16_t* documento;  // the beneficiary's in the Bradesco layout's readers; empty: unchanged
    TZuvoPessoa pessoa;
  };
  const Inscricao casos[] = {
      {u"01000" u"52998224725", u"529.982.247-25", TZuvoPessoa::pFisica},
      {u"0211222333000181", u"11.222.333/0001-81", TZuvoPessoa::pJuridica},
      {u"03000" u"12345678919", u"", TZuvoPessoa::pJuridica},
      {u"9800000000000000", u"", TZuvoPessoa::pJuridica},
      {u"9911222333000181", u"", TZuvoPessoa::pJuridica},
  };
  int lidos = 0;
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const auto [numero, linhas, recusada] = ArquivoDe(tipo, TZuvoLayoutRemessa::c400);
    if (recusada) continue;
    const bool bradesco = std::ranges::find(familiaBradesco, tipo) != std::end(familiaBradesco);
    for (const Inscricao& caso : casos) {
      SCOPED_TRACE(ToUtf8(EnumName(tipo)) + " " + ToUtf8(caso.colunas2a17));
      std::vector<std::u16string> arquivo = linhas;
      for (size_t d = 1; d + 1 < arquivo.size(); ++d) arquivo[d].replace(1, 16, caso.colunas2a17);
      PreparaHost(tipo, numero);
      const std::u16string documento = boleto_.Cedente().CNPJCPF();
      ASSERT_EQ(Ler(Bytes(arquivo)), u"OK|2");
      if (!bradesco) continue;
      ++lidos;
      const std::u16string esperado = *caso.documento ? std::u16string(caso.documento) : documento;
      EXPECT_EQ(boleto_.Cedente().CNPJCPF(), esperado);
      EXPECT_EQ(boleto_.Cedente().TipoInscricao(), caso.pessoa);
    }
  }
  EXPECT_EQ(lidos, static_cast<int>(std::size(familiaBradesco) * std::size(casos)));
}

// Read again with LeCedenteRetorno off, a file answers what it answered with the CNPJ beneficiary
// when its beneficiary is a CPF: the file's header carries the CPF zero-filled to 14 digits, and that
// is the beneficiary's CPF, not another document.
TEST_F(RetornoIntegridade, EveryCnab240ReaderTakesACpfZeroFilledTo14DigitsAsTheBeneficiarysCpf) {
  int conferidos = 0;
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const auto [numero, linhas, recusada] = ArquivoDe(tipo, TZuvoLayoutRemessa::c240);
    if (recusada) continue;
    SCOPED_TRACE(ToUtf8(EnumName(tipo)));
    std::vector<std::u16string> cpf = linhas;
    cpf[0].replace(17, 15, u"100052998224725");
    cpf[1].replace(17, 16, u"1000052998224725").replace(133, 16, u"0100052998224725");
    // Read with the flag on, the file makes the beneficiary its own; read again with it off, the
    // file is compared with that beneficiary.
    auto releitura = [&](const std::vector<std::u16string>& arquivo) {
      PreparaHost(tipo, numero);
      const std::u16string primeira = Ler(Bytes(arquivo));
      if (primeira != u"OK|2") return u"com o cedente do arquivo: " + primeira;
      boleto_.SetLeCedenteRetorno(false);
      return Ler(Bytes(arquivo));
    };
    const std::u16string comCNPJ = releitura(linhas);
    const std::u16string comCPF = releitura(cpf);
    if (OnlyNumber(boleto_.Cedente().CNPJCPF()) != u"52998224725") continue;
    ++conferidos;
    EXPECT_EQ(comCPF, comCNPJ);
  }
  EXPECT_GT(conferidos, 20);
}

// A day without movement: a file of its header and trailer only (in CNAB 240, with the lot's header
// and trailer) holds no title, and reads as none, with LeCedenteRetorno on, and with it off wherever
// the whole file reads so. A CNAB 400 trailer is blank where a detail has the beneficiary's data.
TEST_F(RetornoIntegridade, EveryKindReadsAFileWithoutDetailsAsNoTitle) {
  EmCadaRetorno(0, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia, int numero,
                     const std::vector<std::u16string>& linhas) {
    const bool c400 = familia == TZuvoLayoutRemessa::c400;
    const std::vector<std::u16string> vazio =
        c400 ? std::vector<std::u16string>{linhas[0], Linha(400, u' ').Em(1, u"9201").Em(5, IntToStrZero(numero, 3)).Em(395, u"000002").texto}
             : std::vector<std::u16string>{linhas[0], linhas[1], linhas[6], linhas[7]};
    PreparaHost(tipo, numero);
    EXPECT_EQ(Ler(Bytes(vazio)), u"OK|0");
    EXPECT_EQ(boleto_.ListadeBoletos().Count(), 0);

    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    boleto_.SetLeCedenteRetorno(false);
    if (Ler(Bytes(linhas)) == u"OK|2") {
      EXPECT_EQ(Ler(Bytes(vazio)), u"OK|0") << "sem LeCedenteRetorno";
    }
  });
}

// Banks fill with zeros a date they do not have, sometimes only its day or its month (Banco do
// Nordeste's return has "001110" where a credit date goes): such a date is no date, in every date
// column of every reader, as a date of zeros is. Any other impossible date still fails the read
// naming the line (the damaged-file contract above).
TEST_F(RetornoIntegridade, EveryKindReadsADateWithDayOrMonth00AsNoDate) {
  EmCadaRetorno(0, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia, int numero,
                     const std::vector<std::u16string>& linhas) {
    const bool c400 = familia == TZuvoLayoutRemessa::c400;

    // Every date column of the FEBRABAN frame: occurrence, due and credit dates.
    const std::vector<std::pair<size_t, int>> colunas =
        c400 ? std::vector<std::pair<size_t, int>>{{1, 111}, {1, 147}, {1, 296}, {1, 386}}
             : std::vector<std::pair<size_t, int>>{{2, 74}, {3, 138}, {3, 146}};
    auto comData = [&](std::u16string_view data) {
      std::vector<std::u16string> arquivo = linhas;
      for (const auto& [linha, coluna] : colunas) arquivo[linha].replace(coluna - 1, data.size(), data);
      return arquivo;
    };
    // The dates the host reads from the file whose date columns hold zeros.
    auto datas = [&] {
      const std::vector<std::u16string> c = Campos(Texto(api::BOL_DadosTitulo(0)));
      return c.size() == 18 ? c[15] + u"|" + c[16] : Texto(api::BOL_DadosTitulo(0));
    };
    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(comData(c400 ? u"000000" : u"00000000"))), u"OK|2");
    const std::u16string semData = datas();

    // Day 00 and month 00, their other digits placed so that a layout reading its dates a column
    // off still reads a day or month of 00 there, and no other field shares the change.
    const std::vector<std::u16string> datasZeradas =
        c400 ? std::vector<std::u16string>{u"001000", u"100000"}
             : std::vector<std::u16string>{u"00100000", u"10000000"};
    for (const std::u16string& data : datasZeradas) {
      PreparaHost(tipo, numero);
      EXPECT_EQ(Ler(Bytes(comData(data))), u"OK|2") << ToUtf8(data);
      EXPECT_EQ(datas(), semData) << ToUtf8(data);
    }
  });
}

// Banco do Nordeste's own return carries "001110" where its credit date goes (296-301) on a title
// that has none.
TEST_F(RetornoIntegridade, BancoDoNordesteReadsItsCreditDateOfDay00AsNoDate) {
  auto [numero, linhas, recusada] = ArquivoDe(cobBancoDoNordeste, TZuvoLayoutRemessa::c400);
  ASSERT_FALSE(recusada);
  for (size_t d = 1; d + 1 < linhas.size(); ++d) linhas[d].replace(295, 6, u"001110");
  PreparaHost(cobBancoDoNordeste, numero);
  ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
  EXPECT_EQ(boleto_.ListadeBoletos()[0].DataCredito(), 0);
  EXPECT_EQ(Campos(Texto(api::BOL_DadosTitulo(0)))[4], u"1230");
}

// Every CNAB 400 record ends in its sequence number, so a line shorter than 400 columns was cut (an
// interrupted transfer leaves a last detail without its end): every reader fails naming the file and
// the line, and the host's titles stay as they were.
TEST_F(RetornoIntegridade, EveryCnab400ReaderRefusesALineShorterThan400NamingFileAndLine) {
  const std::u16string nome = FromUtf8(arquivo_);
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const auto [numero, linhas, recusada] = ArquivoDe(tipo, TZuvoLayoutRemessa::c400);
    if (recusada) continue;
    SCOPED_TRACE(ToUtf8(EnumName(tipo)));
    for (size_t largura : {394u, 399u}) {
      for (bool comTrailer : {true, false}) {
        std::vector<std::u16string> arquivo = linhas;
        if (!comTrailer) arquivo.pop_back();
        arquivo[2].resize(largura);
        PreparaHost(tipo, numero);
        const std::u16string antes = Retrato();
        const std::u16string r = Ler(Bytes(arquivo));
        EXPECT_EQ(r, u"Arquivo de retorno \"" + nome + u"\", linha 3: linha incompleta: tem " + IntToStr(largura) +
                         u" posições, e um registro CNAB400 tem 400");
        EXPECT_EQ(Retrato(), antes);
      }
    }
  }
}

// The nosso número is strict: a letter in any column a reader takes it from fails the read naming
// the file, the line and the columns, never dropped with the other digits re-padded (another
// title's number). The columns are found for each layout as those where a digit changes the
// nosso número the host reads.
TEST_F(RetornoIntegridade, EveryReaderRefusesALetterInTheNossoNumeroNamingTheColumns) {
  const std::u16string nome = FromUtf8(arquivo_);
  int colunasConferidas = 0;
  // From 1: without a bank no title's data is answered.
  EmCadaRetorno(1, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia, int numero,
                     const std::vector<std::u16string>& linhas) {
    const bool c400 = familia == TZuvoLayoutRemessa::c400;
    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    const std::vector<std::u16string> lidos = Campos(Texto(api::BOL_DadosTitulo(0)));
    ASSERT_GT(lidos.size(), 1u) << ToUtf8(lidos[0]);
    const std::u16string nossoNumero = lidos[1];
    const size_t detalhe = c400 ? 1 : 2;
    for (int coluna = 15; coluna <= (c400 ? 150 : 80); ++coluna) {
      if (linhas[detalhe][coluna - 1] != u'0') continue;
      std::vector<std::u16string> arquivo = linhas;
      arquivo[detalhe][coluna - 1] = u'7';
      PreparaHost(tipo, numero);
      if (Ler(Bytes(arquivo)) != u"OK|2") continue;
      const std::vector<std::u16string> mudados = Campos(Texto(api::BOL_DadosTitulo(0)));
      if (mudados.size() < 2 || mudados[1] == nossoNumero) continue;
      ++colunasConferidas;
      arquivo[detalhe][coluna - 1] = u'A';
      PreparaHost(tipo, numero);
      const std::u16string antes = Retrato();
      const std::u16string r = Ler(Bytes(arquivo));
      EXPECT_TRUE(r.starts_with(u"Arquivo de retorno \"" + nome + u"\", linha " + IntToStr(detalhe + 1) + u", posições "))
          << "coluna " << coluna << ": " << ToUtf8(r);
      EXPECT_EQ(Retrato(), antes) << "coluna " << coluna;
    }
  });
  EXPECT_GT(colunasConferidas, 500);
}

// Columns the layouts read "0 when not a number" are no payment and no title's key: the file number
// of the header (FEBRABAN's columns in either family), and CrediSIS's document number of its model
// return ("TESTE"), which the reader of six-character agreements takes for the file number. Text
// there reads as no number and the titles read whole.
TEST_F(RetornoIntegridade, EveryKindReadsTextInTheFileNumberAsNoNumber) {
  EmCadaRetorno(0, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia, int numero,
                     const std::vector<std::u16string>& linhas) {
    const bool c400 = familia == TZuvoLayoutRemessa::c400;
    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    const std::u16string valores = Valores(Texto(api::BOL_DadosTitulo(0)));
    std::vector<std::u16string> arquivo = linhas;
    if (c400)
      arquivo[0].replace(108, 5, u"TESTE");
    else
      arquivo[0].replace(157, 6, u"TESTE ");
    PreparaHost(tipo, numero);
    EXPECT_EQ(Ler(Bytes(arquivo)), u"OK|2");
    EXPECT_EQ(Valores(Texto(api::BOL_DadosTitulo(0))), valores);
  });
}

TEST_F(RetornoIntegridade, CrediSISReadsTheDocumentNumberOfItsModelReturnAsText) {
  auto [numero, linhas, recusada] = ArquivoDe(cobCrediSIS, TZuvoLayoutRemessa::c400);
  ASSERT_FALSE(recusada);
  for (size_t d = 1; d + 1 < linhas.size(); ++d) linhas[d].replace(84, 10, u"TESTE     ");
  for (const char* convenio : {"123456", "1234567"}) {
    SCOPED_TRACE(convenio);
    PreparaHost(cobCrediSIS, numero);
    boleto_.Cedente().SetConvenio(FromUtf8(convenio));
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    EXPECT_EQ(boleto_.NumeroArquivo(), 0);
    // The layout of six-digit agreements has its document number there; the other, at 117-126.
    EXPECT_EQ(Trim(Campos(Texto(api::BOL_DadosTitulo(0)))[2]), std::string(convenio).size() == 6 ? u"TESTE" : u"0000000000");
  }
}

// Columns of the fixture file: the line (0-based) and the first and last positions.
struct Colunas {
  size_t linha;
  int ini, fim;
};

// The columns each layout reads as "0 when not a number" (or, for the file's own date, as
// no date when it holds none), and those the bank's layout makes text (document number, the bank
// that received the payment, read -1 when not a number): no payment, title's key
// or occurrence depends on them. The family's FEBRABAN columns first, then each layout's own.
std::vector<Colunas> ColunasTolerantes(TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia) {
  if (familia == TZuvoLayoutRemessa::c400) {
    // File date, file number; document number, receiving bank and reasons of the detail.
    std::vector<Colunas> c = {{0, 95, 100}, {0, 109, 113}, {1, 117, 126}, {1, 166, 168}, {1, 319, 328}};
    switch (tipo) {
      case cobSantander:
      case cobBancoSofisaSantander: c.push_back({1, 135, 136}); c.push_back({0, 392, 394}); break;
      case cobSicred: c.push_back({0, 95, 102}); c.push_back({0, 111, 117}); break;
      case cobHSBC: c.push_back({0, 389, 393}); break;
      case cobSafraBradesco:
      case cobBancoSafra: c.push_back({0, 392, 394}); break;
      case cobBanrisul: c.push_back({0, 386, 394}); break;
      case cobCaixaEconomica: c.push_back({0, 390, 394}); break;
      case cobBancoVotorantim: c.push_back({0, 100, 105}); c.push_back({0, 395, 400}); break;
      case cobBancoCECRED: c.push_back({0, 41, 46}); break;
      case cobBancoDoBrasil:
      case cobBancoDoBrasilAPI:
      case cobBancoDoBrasilWS:
      case cobPenseBankAPI:
      case cobCaixaSicob:
      case cobBancoob:
      case cobBancoDaAmazonia:
      case cobCrediSIS:
      case cobUnicredES: c.push_back({0, 101, 107}); break;
      // Layouts of their own: the document number at 120-129, 98-107.
      case cobBS2: c = {{0, 95, 102}, {1, 120, 129}}; break;
      case cobBancoInter: c = {{0, 95, 100}, {1, 38, 62}, {1, 98, 107}}; break;
      // Its detail has the document number at 129-140 and amounts over 166-168.
      case cobBRB: c = {{0, 95, 102}, {1, 93, 105}, {1, 129, 140}}; break;
      default: break;
    }
    return c;
  }
  // File date and number; document number, receiving bank and reasons of segment T.
  std::vector<Colunas> c = {{0, 144, 151}, {0, 158, 163}, {2, 59, 73}, {2, 97, 99}, {2, 214, 223}};
  switch (tipo) {
    // Its segment T has the document number at 55-69 and the due date after it.
    case cobSantander: c[2] = {2, 55, 69}; break;
    // Its segment T has the document number at 60-74 and the document's value over 97.
    case cobBancoDoBrasilSICOOB: c = {{1, 189, 196}, {0, 158, 163}, {2, 60, 74}, {2, 106, 130}}; break;
    case cobCaixaEconomica:
    case cobBanese: c.push_back({1, 192, 199}); break;
    default: break;
  }
  return c;
}

// A sample of the columns where money is and the dates a payment carries, in every layout: the
// document's value (or, where the value stands elsewhere, the amount received) and the occurrence
// date in the detail of CNAB 400; the document's value and due date of segment T and the amount
// received, occurrence and credit dates of segment U in CNAB 240.
std::vector<std::pair<size_t, int>> ColunasEstritas(TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia) {
  if (familia == TZuvoLayoutRemessa::c400) {
    std::vector<std::pair<size_t, int>> c = {{1, 160}, {1, 260}, {1, 112}};
    if (tipo == cobBancoInter) c = {{1, 130}, {1, 165}, {1, 94}};
    return c;
  }
  // BTG Pactual's occurrence date stands at 158-165.
  return {{2, 90}, {2, 76}, {3, 85}, {3, tipo == cobBTGPactual ? 160 : 140}, {3, 150}};
}

// Every layout, both families: text in a column the layout reads "0 when not a number" (or as text)
// reads, and the titles answer the same nosso número, amounts and dates as without it; a letter in
// a column of money or of a payment's date fails naming the file, the line and columns that hold
// it, and leaves the host as it was.
TEST_F(RetornoIntegridade, EveryReaderIsTolerantWhereItsLayoutIsAndStrictWhereMoneyIs) {
  const std::u16string nome = FromUtf8(arquivo_);
  int tolerantes = 0, estritas = 0;
  // From 1: without a bank no title's data is answered.
  EmCadaRetorno(1, [&](TZuvoTipoCobranca tipo, TZuvoLayoutRemessa familia, int numero,
                     const std::vector<std::u16string>& linhas) {
    PreparaHost(tipo, numero);
    ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
    // What a payment tells: nosso número, amounts and dates of both titles.
    auto pagamentos = [] {
      std::u16string r;
      for (int t = 0; t < 2; ++t) r += Campos(Texto(api::BOL_DadosTitulo(t)))[1] + u"|" + Valores(Texto(api::BOL_DadosTitulo(t))) + u"\n";
      return r;
    };
    const std::u16string esperado = pagamentos();

    for (const auto& [linha, ini, fim] : ColunasTolerantes(tipo, familia)) {
      std::vector<std::u16string> arquivo = linhas;
      const int largura = fim - ini + 1;
      arquivo[linha].replace(static_cast<size_t>(ini - 1), static_cast<size_t>(largura),
                             PadRight(std::u16string(u"TESTE TEXTO DO BANCO").substr(0, static_cast<size_t>(largura)), largura));
      PreparaHost(tipo, numero);
      const std::u16string r = Ler(Bytes(arquivo));
      EXPECT_EQ(r, u"OK|2") << "linha " << linha + 1 << ", posições " << ini << " a " << fim;
      if (r == u"OK|2") {
        EXPECT_EQ(pagamentos(), esperado) << "linha " << linha + 1 << ", posições " << ini << " a " << fim;
      }
      ++tolerantes;
    }

    for (const auto& [linha, coluna] : ColunasEstritas(tipo, familia)) {
      std::vector<std::u16string> arquivo = linhas;
      arquivo[linha][static_cast<size_t>(coluna - 1)] = u'A';
      PreparaHost(tipo, numero);
      const std::u16string antes = Retrato();
      const std::u16string r = Ler(Bytes(arquivo));
      const std::u16string local = u"Arquivo de retorno \"" + nome + u"\", linha " + IntToStr(linha + 1) + u", posições ";
      EXPECT_TRUE(r.starts_with(local)) << "coluna " << coluna << ": " << ToUtf8(r);
      // "posições A a B": the columns named hold the letter.
      int64_t de = -1, ate = -1;
      const std::u16string resto = r.substr(local.size());
      const size_t a = resto.find(u" a "), doisPontos = resto.find(u':');
      if (a != std::u16string::npos && doisPontos != std::u16string::npos && a < doisPontos) {
        de = StrToInt64Def(resto.substr(0, a), -1);
        ate = StrToInt64Def(resto.substr(a + 3, doisPontos - a - 3), -1);
      }
      EXPECT_TRUE(de <= coluna && coluna <= ate) << "coluna " << coluna << ": " << ToUtf8(r);
      EXPECT_EQ(Retrato(), antes) << "coluna " << coluna;
      ++estritas;
    }
  });
  EXPECT_GT(tolerantes, 300);
  EXPECT_GT(estritas, 250);
}

// Every field of the beneficiary its getters answer, one after the other.
std::u16string Beneficiario(const TZuvoCedente& c) {
  auto ordinal = [](auto valor) { return IntToStr(static_cast<int>(valor)); };
  std::u16string r;
  for (const std::u16string& campo :
       {c.NomeCedente(), c.FantasiaCedente(), c.CNPJCPF(), ordinal(c.TipoInscricao()), c.CodigoCedente(),
        c.CodigoTransmissao(), c.Convenio(), c.Modalidade(), c.Operacao(), c.Agencia(), c.AgenciaDigito(), c.Conta(),
        c.ContaDigito(), c.DigitoVerificadorAgenciaConta(), ordinal(c.TipoCarteira()), ordinal(c.TipoDocumento()),
        ordinal(c.ResponEmissao()), ordinal(c.CaracTitulo()), ordinal(c.IdentDistribuicao()), c.Logradouro(),
        c.NumeroRes(), c.Complemento(), c.Bairro(), c.Cidade(), c.UF(), c.CEP(), c.Telefone(),
        ordinal(c.PIX().TipoChave), c.PIX().Chave, c.CedenteWS().ClientID(), c.CedenteWS().KeyUser()})
    r += campo + u"|";
  return r;
}

// With LeCedenteRetorno off, a read leaves every field of the beneficiary as the host gave it, for
// every bank kind and both families: a file's person kind, operation or name taken unasked would
// change every barcode and remittance the host issues afterwards. The host's beneficiary is the
// one the file names (what a read with the flag on makes of it, so that the readers that compare
// the file with the beneficiary accept it), with each field that no reader compares given a value
// of the host's own; the person kind too, save for the readers that check the file's document as
// the beneficiary's kind says.
TEST_F(RetornoIntegridade, EveryKindLeavesTheBeneficiaryAsItWasWhenNotAskedToReadIt) {
  // The library's one beneficiary is handed back as it came: the fields given here for the host
  // are not every export test's.
  const TZuvoCedente doHost = boleto_.Cedente();
  int conferidos = 0;
  std::string recusados;
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (auto familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      const auto [numero, linhas, recusada] = ArquivoDe(tipo, familia);
      if (recusada) continue;
      const std::string nome = ToUtf8(EnumName(tipo)) + (familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240");
      SCOPED_TRACE(nome);
      PreparaHost(tipo, numero);
      const TZuvoCedente preparado = boleto_.Cedente();
      ASSERT_EQ(Ler(Bytes(linhas)), u"OK|2");
      // Where the file's agency or account are zeros they name none, and the read that takes the
      // file's beneficiary keeps the host's: the beneficiary this file is of has them as zeros.
      TZuvoCedente doArquivo = boleto_.Cedente();
      if (doArquivo.Agencia() == preparado.Agencia()) doArquivo.SetAgencia(u"0000");
      if (doArquivo.Conta() == preparado.Conta()) doArquivo.SetConta(u"0");

      // The file names no code nor agreement (it holds zeros there): a reader that compares them
      // with the beneficiary's reads it only for a beneficiary of no code, or of that many zeros.
      struct Variante {
        bool outraPessoa;
        std::optional<std::u16string> codigo;
      };
      const Variante variantes[] = {{true, {}}, {false, {}}, {false, u""}, {false, std::u16string(20, u'0')}};
      std::u16string resposta;
      for (const auto& [outraPessoa, codigo] : variantes) {
        PreparaHost(tipo, numero);
        if (boleto_.Banco().TipoCobranca() != tipo) boleto_.Banco().SetTipoCobranca(tipo);
        boleto_.SetLeCedenteRetorno(false);
        TZuvoCedente& c = boleto_.Cedente();
        c = doArquivo;
        if (outraPessoa)
          c.SetTipoInscricao(c.TipoInscricao() == TZuvoPessoa::pFisica ? TZuvoPessoa::pJuridica : TZuvoPessoa::pFisica);
        c.SetNomeCedente(u"BENEFICIARIO DO HOST");
        c.SetFantasiaCedente(u"FANTASIA DO HOST");
        c.SetOperacao(u"7654321");
        c.SetModalidade(u"21");
        if (codigo) {
          c.SetCodigoCedente(*codigo);
          c.SetCodigoTransmissao(*codigo);
          c.SetConvenio(*codigo);
        } else {
          c.SetCodigoTransmissao(u"987654321");
        }
        c.SetTipoCarteira(TZuvoTipoCarteira::tctEletronica);
        c.SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
        c.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
        c.SetDigitoVerificadorAgenciaConta(u"7");
        c.SetLogradouro(u"RUA DO HOST");
        c.SetCidade(u"CIDADE DO HOST");
        c.SetUF(u"RS");
        c.SetCEP(u"90000000");
        const std::u16string antes = Beneficiario(c);
        resposta = Ler(Bytes(linhas));
        EXPECT_EQ(Beneficiario(boleto_.Cedente()), antes) << (outraPessoa ? "outra pessoa" : "mesma pessoa");
        if (resposta == u"OK|2") break;
      }
      if (resposta == u"OK|2")
        ++conferidos;
      else
        recusados += "\n" + nome + ": " + ToUtf8(resposta);
    }
  }
  // Bancoob CNAB 240, Banrisul CNAB 400 and Rendimento refuse a file whose account or code (zeros
  // here) is not the beneficiary's as they compare it; every other kind and family was read.
  EXPECT_GE(conferidos, 100) << recusados;
  boleto_.Cedente() = doHost;
}

}  // namespace
}  // namespace tavro
