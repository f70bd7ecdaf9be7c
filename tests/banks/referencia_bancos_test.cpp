// The per-bank part of docs/exports.md is the layouts' own answer: every occurrence code each
// layout knows and what the title's data then say, how its remittance files are named, where the
// file number, the remittance number and the file date go, how the nosso número reads at issue, and
// which fields of a title the bank's return of its remittance answers as they were issued.
// It is written by this program and compared here, so that the reference cannot drift from the
// code. After a change to a layout, regenerate it with
//   TAVRO_ATUALIZAR_REFERENCIA=1 build-asan/test_banks --gtest_filter='ReferenciaDosBancos.*'

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "banks/retorno_ida_volta_400.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "support/arquivos.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/remessa.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;
using Tipo = TZuvoTipoOcorrencia;

constexpr std::string_view kInicio = "<!-- per-bank reference: generated, do not edit -->";
constexpr std::string_view kFim = "<!-- end of the generated per-bank reference -->";

// The kinds that mean the bank refused what the remittance asked: the title's entry, an
// instruction, a change of its data, a negative listing.
constexpr Tipo kRejeicoes[] = {
    Tipo::toRetornoRegistroRecusado,
    Tipo::toRetornoComandoRecusado,
    Tipo::toRetornoRemessaRejeitada,
    Tipo::toRetornoEntradaRejeitaCEPIrregular,
    Tipo::toRetornoEntradaRejeitadaCarne,
    Tipo::toRetornoEntradaTituloBancoSacadoRejeitada,
    Tipo::toRetornoInstrucaoRejeitada,
    Tipo::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    Tipo::toRetornoAlteracaoDadosRejeitados,
    Tipo::toRetornoAlteracaoOutrosDadosRejeitada,
    Tipo::toRetornoBaixaRejeitada,
    Tipo::toRetornoManutencaoSacadoRejeitada,
    Tipo::toRetornoManutencaoBancoSacadoRejeitada,
    Tipo::toRetornoEmailSMSRejeitado,
    Tipo::toRetornoEntradaNegativacaoRejeitada,
    Tipo::toRetornoExclusaoNegativacaoRejeitada,
    Tipo::toRetornoInstrucaoNegativacaoExpressaRejeitada,
    Tipo::toRetornoTituloDDARecusadoCIP,
};

bool Rejeicao(Tipo tipo) { return std::find(std::begin(kRejeicoes), std::end(kRejeicoes), tipo) != std::end(kRejeicoes); }

// Markdown text of a table cell.
std::string Celula(const std::u16string& texto) {
  std::string out;
  // A message's line break (CR LF, or LF alone) is one blank in a table cell.
  for (char c : ToUtf8(texto)) {
    if (c == '|') out += "\\|";
    else if (c == '\r') continue;
    else if (c == '\n') out.push_back(' ');
    else out.push_back(c);
  }
  return out;
}

std::string Codigo(const std::u16string& texto) { return "`" + Celula(texto) + "`"; }

const TZuvoLayoutRemessa kFamilias[] = {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240};

// --- Occurrences ---------------------------------------------------------------------------------

// What fields 11 and 12 of a title read from a return file say for the code, or empty for a code
// the layout does not know (which answers "NN-Outras Ocorrências").
std::string Ocorrencia(TZuvoBoleto& boleto, TZuvoTitulo& titulo, int codigo) {
  const std::u16string texto = IntToStrZero(codigo, 2);
  boleto.Banco().BancoClass().DefineOcorrenciaRetorno(titulo, texto);
  const TZuvoOcorrencia& o = titulo.OcorrenciaOriginal();
  std::string celula;
  try {
    const std::u16string descricao = o.Descricao();
    if (descricao == texto + u"-Outras Ocorrências") return {};
    celula = Celula(descricao);
    if (o.CodigoBanco() != texto) celula += " (field 12: " + Codigo(o.CodigoBanco()) + ")";
  } catch (const Exception& e) {
    // The title data of such a title fail with this message.
    return "the title's data fail: " + Codigo(e.Message());
  }
  // Paid as the readers read it: from the kind the bank's table gives the code.
  if (o.Liquidacao()) celula = "**" + celula + "** · paid";
  else if (Rejeicao(o.Tipo())) celula = "_" + celula + "_ · rejected";
  return celula;
}

// The beneficiary of the every-layout tests, with the one-digit modality Citibank's segment P
// takes: with the others' two it writes no file the reference could describe.
void CedenteDaReferencia(TZuvoCedente& c, TZuvoTipoCobranca banco, const teste::AjusteLayout& ajuste) {
  teste::CedenteDeTeste(c, ajuste, u"11.222.333/0001-81");
  if (banco == TZuvoTipoCobranca::cobCitiBank) c.SetModalidade(u"1");
}

std::string Ocorrencias(TZuvoTipoCobranca banco) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  CedenteDaReferencia(boleto.Cedente(), banco, teste::AjusteDe(banco));
  TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
  std::string out = "| Code | CNAB 400 | CNAB 240 |\n|---|---|---|\n";
  int linhas = 0;
  for (int codigo = 0; codigo <= 99; ++codigo) {
    std::string celulas[2];
    for (int f = 0; f < 2; ++f) {
      boleto.SetLayoutRemessa(kFamilias[f]);
      celulas[f] = Ocorrencia(boleto, titulo, codigo);
    }
    if (celulas[0].empty() && celulas[1].empty()) continue;
    out += "| " + ToUtf8(IntToStrZero(codigo, 2)) + " | " + (celulas[0].empty() ? "—" : celulas[0]) + " | " +
           (celulas[1].empty() ? "—" : celulas[1]) + " |\n";
    ++linhas;
  }
  if (linhas == 0) return "No occurrence table of its own: every code reads as `NN-Outras Ocorrências`.\n";
  return out;
}

// --- Remittance files ----------------------------------------------------------------------------

struct Escrita {
  bool escrita = false;
  std::string erro;
  std::string nome;
  std::vector<std::string> linhas;
};

struct Pedido {
  std::u16string nomeHost;
  int numeroArquivo = 1;
  int numeroRemessa = 1;
  TDateTime dataArquivo = EncodeDate(2026, 12, 1);
  TDateTime hoje = EncodeDateTime(2026, 12, 13, 9, 30, 0, 0);
  // Changes the host's data before the file is written.
  std::function<void(TZuvoCedente&, TZuvoTitulo&)> altera;
  // The records alone, without the driver's checks: for a day of writing so far from the title's
  // due date that the factor's window, counted from that day, would refuse the title.
  bool soRegistros = false;
};

class Pasta {
 public:
  Pasta() {
    static int n = 0;
    caminho_ = fs::temp_directory_path() / ("tavro_referencia_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::create_directories(caminho_);
  }
  ~Pasta() {
    std::error_code ec;
    fs::remove_all(caminho_, ec);
  }
  const fs::path& Caminho() const { return caminho_; }

 private:
  fs::path caminho_;
};

std::vector<std::string> Linhas(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::vector<std::string> linhas;
  std::string texto = s.str(), linha;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
      linhas.push_back(linha);
      linha.clear();
      ++i;
    } else {
      linha.push_back(texto[i]);
    }
  }
  if (!linha.empty()) linhas.push_back(linha);
  return linhas;
}

Escrita Escrever(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia, const Pedido& p, std::string* segundo = nullptr) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  Pasta pasta;
  Escrita e;
  // The title is made on another day than the file, so that the day of writing shows on its own.
  ScopedClock antes(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(familia);
  CedenteDaReferencia(boleto.Cedente(), banco, ajuste);
  TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(titulo, ajuste, u"123", u"11.222.333/0001-81");
  if (p.altera) p.altera(boleto.Cedente(), titulo);
  boleto.SetDirArqRemessa(FromUtf8(pasta.Caminho().string()));
  boleto.SetNomeArqRemessa(p.nomeHost);
  boleto.SetNumeroArquivo(p.numeroArquivo);
  boleto.SetDataArquivo(p.dataArquivo);
  ScopedClock hoje(p.hoje);
  try {
    if (p.soRegistros) {
      const std::string bytes = MontarRemessa(boleto, boleto.Banco().BancoClass(), p.numeroRemessa);
      e.escrita = true;
      std::string linha;
      for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
          e.linhas.push_back(linha);
          linha.clear();
          ++i;
        } else {
          linha.push_back(bytes[i]);
        }
      }
      return e;
    }
    const std::u16string nome = boleto.GerarRemessa(p.numeroRemessa);
    e.escrita = true;
    e.nome = fs::path(ToUtf8(nome)).filename().string();
    e.linhas = Linhas(ToUtf8(nome));
    if (segundo != nullptr) {
      boleto.SetNomeArqRemessa(p.nomeHost);
      *segundo = fs::path(ToUtf8(boleto.GerarRemessa(p.numeroRemessa))).filename().string();
    }
  } catch (const Exception& ex) {
    e.erro = ToUtf8(ex.Message());
  }
  return e;
}

std::string NomeDaLinha(TZuvoLayoutRemessa familia, size_t i, size_t total) {
  if (i == 0) return "file header";
  if (familia == TZuvoLayoutRemessa::c240 && i == 1) return "batch header";
  if (i + 1 == total) return "trailer";
  return "line " + std::to_string(i + 1);
}

// The columns where two files differ, line by line: "file header 158-163; batch header 184-191".
std::string Diferencas(TZuvoLayoutRemessa familia, const Escrita& a, const Escrita& b) {
  if (!a.escrita || !b.escrita) return {};
  std::string out;
  const size_t n = std::min(a.linhas.size(), b.linhas.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& la = a.linhas[i];
    const std::string& lb = b.linhas[i];
    std::string trechos;
    size_t c = 0;
    const size_t fim = std::min(la.size(), lb.size());
    while (c < fim) {
      if (la[c] == lb[c]) {
        ++c;
        continue;
      }
      size_t d = c;
      while (d + 1 < fim && la[d + 1] != lb[d + 1]) ++d;
      // Two changed stretches with one equal column between them are one field.
      while (d + 2 < fim && la[d + 1] == lb[d + 1] && la[d + 2] != lb[d + 2]) {
        d += 2;
        while (d + 1 < fim && la[d + 1] != lb[d + 1]) ++d;
      }
      if (!trechos.empty()) trechos += ", ";
      trechos += std::to_string(c + 1) + (d > c ? "-" + std::to_string(d + 1) : "");
      c = d + 1;
    }
    if (trechos.empty()) continue;
    if (!out.empty()) out += "; ";
    out += NomeDaLinha(familia, i, a.linhas.size()) + " " + trechos;
  }
  return out;
}

// Where a number goes: two numbers that differ in every digit, the widest pair the layout writes
// (a wider one is refused). The columns are those of that many digits, the last of a wider field.
template <class Ajusta>
std::string OndeVaiNumero(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia, Ajusta ajusta) {
  constexpr int kMaximo = 9;
  for (int digitos = kMaximo; digitos >= 1; --digitos) {
    Pedido pa, pb;
    ajusta(pa, std::stoi(std::string(digitos, '3')));
    ajusta(pb, std::stoi(std::string(digitos, '6')));
    const Escrita a = Escrever(banco, familia, pa), b = Escrever(banco, familia, pb);
    if (a.escrita && b.escrita) {
      const std::string d = Diferencas(familia, a, b);
      if (d.empty()) return "not written";
      return d + (digitos == kMaximo ? " (9 digits taken)" : " (up to " + std::to_string(digitos) + " digits)");
    }
  }
  return "not written";
}

// The host's free texts, each given longer than any record's field.
struct TextoLivre {
  const char* nome;
  void (*poe)(TZuvoCedente&, TZuvoTitulo&, const std::u16string&);
  bool digitos;
};

const TextoLivre kTextos[] = {
    {"`pNome`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetNomeCedente(v); }, false},
    {"`pLogradouro`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetLogradouro(v); }, false},
    {"`pNumeroRes`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetNumeroRes(v); }, true},
    {"`pComplemento`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetComplemento(v); }, false},
    {"`pBairro`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetBairro(v); }, false},
    {"`pCidade`", [](TZuvoCedente& c, TZuvoTitulo&, const std::u16string& v) { c.SetCidade(v); }, false},
    {"`pNumeroDocumento`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.SetNumeroDocumento(v); },
     false},
    {"`pSacadoNome`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Sacado().SetNomeSacado(v); },
     false},
    {"`pSacadoLogradouro`",
     [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Sacado().SetLogradouro(v); }, false},
    {"`pSacadoNumero`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Sacado().SetNumero(v); },
     true},
    {"`pSacadoBairro`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Sacado().SetBairro(v); },
     false},
    {"`pSacadoCidade`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Sacado().SetCidade(v); },
     false},
    {"`pMensagem`", [](TZuvoCedente&, TZuvoTitulo& t, const std::u16string& v) { t.Mensagem().Add(v); }, false},
};

// Which free texts the family's records cut to their field, which they refuse, which they do not
// carry; and whether they keep the accents.
std::string Textos(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia, const Escrita& base) {
  std::string cortados, recusados, ausentes;
  auto junta = [](std::string& lista, const char* nome) {
    if (!lista.empty()) lista += ", ";
    lista += nome;
  };
  for (const TextoLivre& texto : kTextos) {
    std::u16string longo;
    for (int i = 0; i < 12; ++i) longo += texto.digitos ? u"1234567890" : u"ABCDEFGHIJ";
    Pedido p;
    p.altera = [&](TZuvoCedente& c, TZuvoTitulo& t) { texto.poe(c, t, longo); };
    const Escrita e = Escrever(banco, familia, p);
    if (!e.escrita) junta(recusados, texto.nome);
    else if (e.linhas == base.linhas) junta(ausentes, texto.nome);
    else junta(cortados, texto.nome);
  }
  Pedido acento;
  acento.altera = [](TZuvoCedente&, TZuvoTitulo& t) { t.Sacado().SetNomeSacado(u"JOSÉ ÁVILA"); };
  const Escrita e = Escrever(banco, familia, acento);
  std::string acentos = "—";
  if (e.escrita) {
    acentos = "no payer's name";
    for (const std::string& l : e.linhas) {
      if (l.find("JOS\xC9 \xC1VILA") != std::string::npos) acentos = "kept (`JOSÉ ÁVILA`)";
      if (l.find("JOSE AVILA") != std::string::npos) acentos = "removed (`JOSE AVILA`)";
    }
  }
  return (cortados.empty() ? "—" : cortados) + " | " + (recusados.empty() ? "—" : recusados) + " | " +
         (ausentes.empty() ? "—" : ausentes) + " | " + acentos;
}

// Which lines of a nine-line message (`pMensagem`) the family's records carry, with an instruction
// of the host's in `pInstrucao1` or without: "lines 1-4", "none (printed only)", "—" where the
// family writes nothing.
std::string LinhasLevadas(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia, bool comInstrucao) {
  Pedido p;
  p.altera = [comInstrucao](TZuvoCedente&, TZuvoTitulo& t) {
    for (int i = 1; i <= 9; ++i) t.Mensagem().Add(u"LINHA" + IntToStr(i) + u"Z");
    if (comInstrucao) {
      t.SetInstrucao1(u"06");
      t.SetInstrucao2(u"00");
    }
  };
  const Escrita e = Escrever(banco, familia, p);
  if (!e.escrita) return "—";
  std::vector<int> levadas;
  for (int i = 1; i <= 9; ++i) {
    const std::string marca = "LINHA" + std::to_string(i) + "Z";
    for (const std::string& l : e.linhas)
      if (l.find(marca) != std::string::npos) {
        levadas.push_back(i);
        break;
      }
  }
  if (levadas.empty()) return "none (printed only)";
  std::string out;
  for (size_t i = 0; i < levadas.size();) {
    size_t j = i;
    while (j + 1 < levadas.size() && levadas[j + 1] == levadas[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(levadas[i]) + (j > i ? "-" + std::to_string(levadas[j]) : "");
    i = j + 1;
  }
  return (levadas.size() == 1 ? "line " : "lines ") + out;
}

// The lines the records carry; where they carry fewer beside an instruction of the host's (whose
// text the bank prints in the message's place), both.
std::string LinhasDeMensagem(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  const std::string sem = LinhasLevadas(banco, familia, false);
  const std::string com = LinhasLevadas(banco, familia, true);
  if (sem == "—" || com == "—" || com == sem) return sem;
  return sem + "; " + com + " beside an instruction of the host's (`pInstrucao1` `06`), whose text the bank prints "
                            "instead";
}

// What a title may carry that the family's records refuse, with the layout's words: each a change
// of the every-layout title (due on 10/09/2026), tried alone.
struct Encargo {
  const char* nome;
  std::function<void(TZuvoTitulo&)> poe;
};

const Encargo kEncargos[] = {
    {"interest of R$ 1,00 a day from the day after the due date",
     [](TZuvoTitulo& t) {
       t.SetValorMoraJuros(Currency::FromUnits(1));
       t.SetDataMoraJuros(t.Vencimento() + 1);
     }},
    {"the same interest from two days after the due date",
     [](TZuvoTitulo& t) {
       t.SetValorMoraJuros(Currency::FromUnits(1));
       t.SetDataMoraJuros(t.Vencimento() + 2);
     }},
    {"a fine of 2 % from the day after the due date",
     [](TZuvoTitulo& t) {
       t.SetPercentualMulta(2);
       t.SetDataMulta(t.Vencimento() + 1);
     }},
    {"the same fine from two days after the due date",
     [](TZuvoTitulo& t) {
       t.SetPercentualMulta(2);
       t.SetDataMulta(t.Vencimento() + 2);
     }},
    {"a fine of 2,5 %",
     [](TZuvoTitulo& t) {
       t.SetPercentualMulta(2.5);
       t.SetDataMulta(t.Vencimento() + 1);
     }},
    {"a discount of R$ 10,00 up to 5 days before the due date",
     [](TZuvoTitulo& t) {
       t.SetValorDesconto(Currency::FromUnits(10));
       t.SetDataDesconto(t.Vencimento() - 5);
     }},
    {"a rebate of R$ 10,00", [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromUnits(10)); }},
    {"a fine of 2 % and a rebate of R$ 10,00",
     [](TZuvoTitulo& t) {
       t.SetPercentualMulta(2);
       t.SetDataMulta(t.Vencimento() + 1);
       t.SetValorAbatimento(Currency::FromUnits(10));
     }},
    {"a protest date 5 days after the due date (no instruction code)",
     [](TZuvoTitulo& t) { t.SetDataProtesto(t.Vencimento() + 5); }},
};

// The changes some family refuses, one row each: "refused" with the message, or "written".
std::string Recusas(TZuvoTipoCobranca banco, const bool escreve[2]) {
  std::string linhas;
  for (const Encargo& encargo : kEncargos) {
    std::string celulas[2];
    bool recusado = false;
    for (int f = 0; f < 2; ++f) {
      if (!escreve[f]) {
        celulas[f] = "—";
        continue;
      }
      Pedido p;
      p.altera = [&](TZuvoCedente&, TZuvoTitulo& t) { encargo.poe(t); };
      const Escrita e = Escrever(banco, kFamilias[f], p);
      recusado = recusado || !e.escrita;
      celulas[f] = e.escrita ? "written" : "refused: " + Codigo(FromUtf8(e.erro));
    }
    if (recusado) linhas += std::string("| ") + encargo.nome + " | " + celulas[0] + " | " + celulas[1] + " |\n";
  }
  if (linhas.empty()) return "The records write interest, fine, discount, rebate and protest as the title gives them.\n";
  return "| Refused by the records | CNAB 400 | CNAB 240 |\n|---|---|---|\n" + linhas;
}

std::string Remessas(TZuvoTipoCobranca banco) {
  std::string linhas[7][2];
  std::string textos[2];
  bool escreve[2] = {false, false};
  bool algumaEscrita = false;
  for (int f = 0; f < 2; ++f) {
    const TZuvoLayoutRemessa familia = kFamilias[f];
    Pedido base;
    std::string segundo;
    const Escrita primeira = Escrever(banco, familia, base, &segundo);
    if (!primeira.escrita) {
      for (auto& l : linhas) l[f] = "—";
      linhas[0][f] = "refused: " + Codigo(FromUtf8(primeira.erro));
      continue;
    }
    algumaEscrita = true;
    escreve[f] = true;
    linhas[0][f] = "`" + primeira.nome + "`, then `" + segundo + "`";
    linhas[6][f] = LinhasDeMensagem(banco, familia);
    textos[f] = Textos(banco, familia, primeira);

    Pedido host;
    host.nomeHost = u"minha.rem";
    const Escrita comNome = Escrever(banco, familia, host);
    linhas[1][f] = comNome.nome == "minha.rem" ? "`minha.rem`" : "`" + comNome.nome + "` (the host's name ignored)";

    linhas[2][f] = OndeVaiNumero(banco, familia, [](Pedido& p, int n) { p.numeroArquivo = n; });
    linhas[3][f] = OndeVaiNumero(banco, familia, [](Pedido& p, int n) { p.numeroRemessa = n; });

    Pedido da, db;
    // Dates that differ in every digit, inside the window a two-digit year is written in.
    da.dataArquivo = EncodeDate(1999, 11, 11);
    db.dataArquivo = EncodeDate(2066, 2, 22);
    const std::string data = Diferencas(familia, Escrever(banco, familia, da), Escrever(banco, familia, db));
    linhas[4][f] = data.empty() ? "not written" : data;

    Pedido ha, hb;
    ha.hoje = EncodeDateTime(1999, 11, 11, 11, 11, 11, 0);
    hb.hoje = EncodeDateTime(2066, 2, 22, 22, 22, 22, 0);
    ha.soRegistros = hb.soRegistros = true;
    const std::string dia = Diferencas(familia, Escrever(banco, familia, ha), Escrever(banco, familia, hb));
    linhas[5][f] = dia.empty() ? "not written" : dia;
  }
  if (!algumaEscrita)
    return "Remittance: CNAB 400 " + linhas[0][0] + "; CNAB 240 " + linhas[0][1] + ".\n";
  const char* rotulos[] = {
      "File name, `pNomeArqRemessa` empty (13/12/2026: first file of the day, then the second)",
      "File name, `pNomeArqRemessa` = `minha.rem`",
      "`pNumeroArquivo` (`BOL_Boleto`), columns",
      "Remittance number (`BOL_GerarRemessa`), columns",
      "`pDataArquivo` (`BOL_Boleto`), columns",
      "Day of writing (and time), columns",
      "Lines of `pMensagem` the records carry",
  };
  std::string out = "| Remittance | CNAB 400 | CNAB 240 |\n|---|---|---|\n";
  for (int i = 0; i < 7; ++i) out += std::string("| ") + rotulos[i] + " | " + linhas[i][0] + " | " + linhas[i][1] + " |\n";
  out += "\n| Free texts, too long | Cut to the field | Refused | Not in the records | Accents |\n|---|---|---|---|---|\n";
  for (int f = 0; f < 2; ++f)
    if (!textos[f].empty()) out += std::string("| ") + (f == 0 ? "CNAB 400" : "CNAB 240") + " | " + textos[f] + " |\n";
  out += "\n" + Recusas(banco, escreve);
  return out;
}

// --- The title fields only the C++ facade sets ----------------------------------------------------

// One title of the every-layout tests, written into memory: the file, or "!" and the refusal.
std::string EmMemoria(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia,
                      const std::function<void(TZuvoTitulo&)>& altera) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  ScopedClock hoje(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(familia);
  CedenteDaReferencia(boleto.Cedente(), banco, ajuste);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"123", u"11.222.333/0001-81");
  if (altera) altera(t);
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    return saida.str();
  } catch (const Exception& e) {
    return "!" + ToUtf8(e.Message());
  }
}

void Avalista(TZuvoTitulo& t) { teste::AvalistaDeTeste(t, u"45.723.174/0001-10", u"Avalista Ltda"); }

struct CampoDaFachada {
  const char* nome;
  std::function<void(TZuvoTitulo&)> base;  // what the title carries without the field
  std::function<void(TZuvoTitulo&)> poe;
};

const CampoDaFachada kCamposDaFachada[] = {
    {"`MultaValorFixo` (R$ 2,47)", [](TZuvoTitulo& t) { t.SetPercentualMulta(2.47); },
     [](TZuvoTitulo& t) {
       t.SetPercentualMulta(2.47);
       t.SetMultaValorFixo(true);
     }},
    {"`DataBaixa`", nullptr, [](TZuvoTitulo& t) { t.SetDataBaixa(EncodeDate(2026, 10, 10)); }},
    {"`SacadoAvalista`", nullptr, Avalista},
    {"the guarantor's address", Avalista,
     [](TZuvoTitulo& t) { teste::AvalistaDeTeste(t, u"45.723.174/0001-10", u"Avalista Ltda", true); }},
    {"`ValorDesconto2`", [](TZuvoTitulo& t) { t.SetValorDesconto(Currency::FromCents(500)); },
     [](TZuvoTitulo& t) {
       t.SetValorDesconto(Currency::FromCents(500));
       t.SetValorDesconto2(Currency::FromCents(300));
       t.SetDataDesconto2(EncodeDate(2026, 9, 7));
     }},
    {"`ValorDesconto3`",
     [](TZuvoTitulo& t) {
       t.SetValorDesconto(Currency::FromCents(500));
       t.SetValorDesconto2(Currency::FromCents(300));
       t.SetDataDesconto2(EncodeDate(2026, 9, 7));
     },
     [](TZuvoTitulo& t) {
       t.SetValorDesconto(Currency::FromCents(500));
       t.SetValorDesconto2(Currency::FromCents(300));
       t.SetDataDesconto2(EncodeDate(2026, 9, 7));
       t.SetValorDesconto3(Currency::FromCents(200));
       t.SetDataDesconto3(EncodeDate(2026, 9, 8));
     }},
    {"`CodigoNegativacao` `cnNegativar`", nullptr,
     [](TZuvoTitulo& t) {
       t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
       t.SetDataNegativacao(EncodeDate(2026, 9, 30));
     }},
    {"`ValorIOF`", nullptr, [](TZuvoTitulo& t) { t.SetValorIOF(Currency::FromCents(189)); }},
    {"`SeuNumero`", nullptr, [](TZuvoTitulo& t) { t.SetSeuNumero(u"48213"); }},
    {"`Instrucao3`", nullptr, [](TZuvoTitulo& t) { t.SetInstrucao3(u"47"); }},
};

// What each family does with the title fields only the C++ facade sets, each given alone: written
// in the records, refused (the remittance fails naming it), or not in the records (the boleto
// prints it). And what CNAB 240's write-off columns (segment P 224-227) hold without a write-off
// date.
std::string CamposDaFachada(TZuvoTipoCobranca banco) {
  std::string celulas[4][2];
  bool algumaEscrita = false;
  for (int f = 0; f < 2; ++f) {
    const TZuvoLayoutRemessa familia = kFamilias[f];
    const std::string nada = EmMemoria(banco, familia, nullptr);
    if (nada.starts_with("!")) {
      for (auto& c : celulas) c[f] = "—";
      continue;
    }
    algumaEscrita = true;
    auto junta = [](std::string& lista, const char* nome) {
      if (!lista.empty()) lista += ", ";
      lista += nome;
    };
    for (const CampoDaFachada& campo : kCamposDaFachada) {
      const std::string sem = campo.base ? EmMemoria(banco, familia, campo.base) : nada;
      if (sem.starts_with("!")) continue;
      const std::string com = EmMemoria(banco, familia, campo.poe);
      junta(celulas[com.starts_with("!") ? 1 : com == sem ? 2 : 0][f], campo.nome);
    }
    if (familia == TZuvoLayoutRemessa::c240) {
      for (const std::string& l : teste::LinhasDoTexto(nada))
        if (l.size() == 240 && l[7] == '3' && l[13] == 'P') celulas[3][f] = "`" + l.substr(223, 4) + "`";
    }
    for (auto& c : celulas)
      if (c[f].empty()) c[f] = "—";
  }
  if (!algumaEscrita) return {};
  static const char* const rotulos[] = {"Written", "Refused", "Not in the records (printed only)",
                                        "P 224-227 without `DataBaixa`"};
  std::string out = "| C++ facade's title fields | CNAB 400 | CNAB 240 |\n|---|---|---|\n";
  for (int i = 0; i < 4; ++i) {
    if (i == 3 && celulas[3][1] == "—") continue;
    out += std::string("| ") + rotulos[i] + " | " + celulas[i][0] + " | " + celulas[i][1] + " |\n";
  }
  return out;
}

// --- Nosso número at issue -----------------------------------------------------------------------

std::string NossoNumero(TZuvoTipoCobranca banco) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  ScopedClock hoje(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  CedenteDaReferencia(boleto.Cedente(), banco, ajuste);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"123", u"11.222.333/0001-81");
  std::string impresso;
  try {
    impresso = Codigo(boleto.Banco().BancoClass().MontarCampoNossoNumero(t));
  } catch (const Exception& e) {
    impresso = "refused: " + Codigo(e.Message());
  }
  return "Nosso número `123` (wallet " + Codigo(ajuste.carteira) + "): field 1 " + Codigo(t.NossoNumero()) +
         ", field 8 as printed " + impresso + ".\n";
}

// --- What the layout ignores ---------------------------------------------------------------------

// "barcode and boleto, CNAB 400 and CNAB 240".
std::string Saidas(unsigned saidas) {
  std::vector<std::string> onde;
  if (saidas & teste::sCodigoBarras) onde.push_back("barcode and boleto");
  if (saidas & teste::sCnab400) onde.push_back("CNAB 400");
  if (saidas & teste::sCnab240) onde.push_back("CNAB 240");
  std::string texto;
  for (size_t j = 0; j < onde.size(); ++j) texto += (j == 0 ? "" : j + 1 == onde.size() ? " and " : ", ") + onde[j];
  return texto;
}

// The beneficiary's and the payer's data the layout's outputs do not carry at all, from the table
// the every-layout contract holds true. That no barcode carries the payer or the beneficiary's
// document is said once, above the banks.
std::string Ignorados(TZuvoTipoCobranca banco) {
  using teste::DadoDoHost;
  std::vector<std::pair<unsigned, std::string>> grupos;
  for (const DadoDoHost dado : teste::kDadosDoHost) {
    unsigned saidas = teste::SaidasQueIgnoram(banco, dado);
    if (teste::DadoDoSacado(dado) || dado == DadoDoHost::DocumentoCedente) saidas &= ~unsigned{teste::sCodigoBarras};
    if (saidas == 0) continue;
    auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const auto& g) { return g.first == saidas; });
    if (grupo == grupos.end()) grupo = grupos.insert(grupos.end(), {saidas, {}});
    grupo->second += std::string(grupo->second.empty() ? "" : ", ") + "`" + teste::ArgumentoDe(dado) + "`";
  }
  std::string out = grupos.empty() ? "Ignores none of the beneficiary's and payer's data" : "Ignores ";
  for (size_t i = 0; i < grupos.size(); ++i)
    out += std::string(i == 0 ? "" : "; ") + grupos[i].second + " (" + Saidas(grupos[i].first) + ")";
  out += ".";
  // What the bank writes for a blank datum, or takes of a longer one.
  for (const teste::DadoComRegra& r : teste::TabelaDeRegras()) {
    if (r.banco != banco) continue;
    const std::string arg = std::string("`") + teste::ArgumentoDe(r.dado) + "`";
    out += r.regra == teste::RegraDoBanco::ValorDoBrancoProprio
               ? " A blank " + arg + " is written as " + r.oQue + " (" + Saidas(r.saidas) + "), as the bank asks."
               : " Of " + arg + " it takes " + r.oQue + " (" + Saidas(r.saidas) + "), as the bank asks.";
  }
  return out + "\n";
}

// --- Wallets -------------------------------------------------------------------------------------

// The wallets the layout takes: the bank's list where the layout holds one (any other refused),
// otherwise what its rules take, tried on wallets of every width up to the layout's and on letters.
std::string Carteiras(TZuvoTipoCobranca banco) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  ScopedClock hoje(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  CedenteDaReferencia(boleto.Cedente(), banco, ajuste);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"123", u"11.222.333/0001-81");
  const TZuvoBancoClass& layout = boleto.Banco().BancoClass();
  // The barcode too, where it is built for the layout's own wallet: some layouts refuse a wallet
  // there, and every family then refuses it as well.
  bool comBarras = true;
  try {
    boleto.Banco().MontarCodigoBarras(t);
  } catch (const Exception&) {
    comBarras = false;
  }
  // The wallet goes through the layout's wallet checks, which the title data, the print and every
  // family ask.
  auto recusa = [&](const std::u16string& carteira) -> std::u16string {
    t.SetCarteira(carteira);
    try {
      layout.ValidarCarteiraDoHost(t);
      boleto.Banco().ValidarCarteira(t);
      if (comBarras) boleto.Banco().MontarCodigoBarras(t);
    } catch (const Exception& e) {
      return e.Message();
    }
    return {};
  };
  std::string out = "Wallets (`pCarteira`): ";
  if (!layout.Carteiras().empty()) {
    std::string lista;
    for (const std::u16string_view c : layout.Carteiras()) lista += (lista.empty() ? "" : ", ") + Codigo(std::u16string(c));
    return out + "the bank's " + lista + "; any other is refused (" + Codigo(recusa(u"99")) + ").\n";
  }
  const int tamanho = boleto.Banco().TamanhoCarteira();
  std::vector<std::u16string> tentadas;
  for (int n = 1; n <= std::max(tamanho, 1); ++n) {
    tentadas.push_back(std::u16string(static_cast<size_t>(n), u'1'));
    tentadas.push_back(std::u16string(static_cast<size_t>(n), u'9'));
  }
  std::string recusadas;
  for (const std::u16string& c : tentadas)
    if (const std::u16string m = recusa(c); !m.empty())
      recusadas += (recusadas.empty() ? "" : "; ") + Codigo(c) + " (" + Codigo(m) + ")";
  if (recusadas.empty())
    out += std::string(tamanho > 1    ? "any number of up to " + std::to_string(tamanho) + " digits is taken"
                       : tamanho == 1 ? "any number of 1 digit is taken"
                                      : "any number is taken") +
           " (no list of the bank's in the library: its contract names the beneficiary's wallets)";
  else
    out += "the layout's own rule: of the numbers of up to " + std::to_string(std::max(tamanho, 1)) + " digit" +
           (tamanho > 1 ? "s" : "") + " tried, refused: " + recusadas;
  const std::u16string letras = recusa(u"XX");
  out += letras.empty() ? "; letters are kept (`XX` is taken)" : "; letters: `XX` refused (" + Codigo(letras) + ")";
  const std::u16string vazia = recusa(u"");
  out += vazia.empty() ? "; a blank wallet is taken" : "; a blank one is refused (" + Codigo(vazia) + ")";
  return out + ".\n";
}

// --- Kinds of document ---------------------------------------------------------------------------

// The kinds of document the layout's records of each family carry, with the bank's codes, and the
// refusal of one they do not hold, as the title checks give it.
std::string Especies(TZuvoTipoCobranca banco) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  const TZuvoBancoClass& layout = boleto.Banco().BancoClass();
  const auto lista = [](TZuvoEspeciesDoc tabela) {
    std::string out;
    for (const TZuvoEspecieDoc& e : tabela)
      out += (out.empty() ? "" : ", ") + Codigo(std::u16string(e.sigla)) + " " + ToUtf8(std::u16string(e.codigo));
    return out;
  };
  const TZuvoEspeciesDoc t400 = layout.EspeciesDoc(TZuvoLayoutRemessa::c400);
  const TZuvoEspeciesDoc t240 = layout.EspeciesDoc(TZuvoLayoutRemessa::c240);
  std::string out = "Kinds of document (`pEspecieDoc`, by abbreviation in any case or by the bank's code): ";
  const auto familia = [&](TZuvoEspeciesDoc t) {
    return t.empty() ? std::string("none carried, any kind is taken") : lista(t);
  };
  if (lista(t400) == lista(t240))
    out += "both families " + familia(t400);
  else
    out += "CNAB 400 " + familia(t400) + "; CNAB 240 " + familia(t240);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetEspecieDoc(u"XX");
  for (const TZuvoLayoutRemessa f : kFamilias) {
    boleto.SetLayoutRemessa(f);
    try {
      layout.ValidarEspecieDoc(t);
    } catch (const Exception& e) {
      return out + "; another kind is refused where a family lists them (" + Codigo(e.Message()) + ").\n";
    }
  }
  return out + ".\n";
}

// --- Instructions after registration -------------------------------------------------------------

// What the exports give an instruction: the datum of the title's arguments it changes at the bank
// (a new due date, the abatement, the discount, interest, the fine, the protest's date, the value),
// or the one a bank has it read besides (the abatement or discount it cancels, the protest a change
// from return to protest asks). A datum the host sets only through the C++ facade (the host's own
// number, the payment limit, the guarantor ...) is left out, for the layout to name where it
// refuses.
void DadosDasExportacoes(TZuvoTipoOcorrencia tipo, bool protestoComDias, bool oQueOBancoPede, TZuvoTitulo& t) {
  using enum TZuvoTipoOcorrencia;
  // The data only some banks have an instruction read, given where it is refused without them.
  if (oQueOBancoPede) {
    switch (tipo) {
      case toRemessaCancelarAbatimento: t.SetValorAbatimento(Currency::FromCents(296)); return;
      case toRemessaCancelarDesconto:
        t.SetValorDesconto(Currency::FromCents(617));
        t.SetDataDesconto(EncodeDate(2026, 9, 5));
        return;
      case toRemessaAlterarDevolucaoProtesto: t.SetDataProtesto(EncodeDate(2026, 9, 20)); return;
      default: break;
    }
  }
  switch (tipo) {
    case toRemessaAlterarVencimento:
    case toRemessaAlterarVencimentoSustarProtesto:
    case toRemessaAlterarVencSustarProtesto:
    case toRemessaProrrogarVencimento: t.SetVencimento(EncodeDate(2026, 9, 24)); break;
    case toRemessaConcederAbatimento:
    case toRemessaAlterarValorAbatimento: t.SetValorAbatimento(Currency::FromCents(296)); break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
      t.SetValorDesconto(Currency::FromCents(617));
      t.SetDataDesconto(EncodeDate(2026, 9, 5));
      break;
    case toRemessaAlterarJurosMora:
    case toRemessaCobrarJurosMora: t.SetValorMoraJuros(Currency::FromCents(37)); break;
    case toRemessaAlterarMulta: t.SetPercentualMulta(2); break;
    case toRemessaAlterarValorTitulo:
    case toRemessaAlteracaoValorNominal: t.SetValorDocumento(Currency::FromCents(23456)); break;
    case toRemessaProtestar:
    case toRemessaProtestoFinsFalimentares:
    case toRemessaProtestarUrgente:
    case toRemessaProtestoAutomatico:
    case toRemessaAlterarNumeroDiasProtesto:
    case toRemessaAlterarPrazoProtesto:
      // Where the records carry no protest's days, the instruction alone asks the protest.
      if (protestoComDias) t.SetDataProtesto(EncodeDate(2026, 9, 20));
      break;
    default: break;
  }
}

// The instructions the layout's records of each family take, with the bank's movement codes (the
// registration among them); any other is refused by the exports and every remittance. A family
// the layout writes no titles of has no column. An instruction whose datum only the C++ facade
// sets is marked, with the layout's refusal of a title without it.
std::string Instrucoes(TZuvoTipoCobranca banco) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  const TZuvoBancoClass& layout = boleto.Banco().BancoClass();
  std::vector<TZuvoLayoutRemessa> familias;
  for (const TZuvoLayoutRemessa f : kFamilias)
    if (!layout.InstrucoesRemessa(f).empty() && Escrever(banco, f, {}).escrita) familias.push_back(f);
  if (familias.empty()) return {};
  std::string notas;
  int nota = 0;
  const auto celula = [&](TZuvoLayoutRemessa familia, TZuvoTipoOcorrencia tipo) {
    for (const TZuvoInstrucaoRemessa& i : layout.InstrucoesRemessa(familia)) {
      if (i.tipo != tipo) continue;
      std::string c = ToUtf8(std::u16string(i.codigo));
      if (tipo == TZuvoTipoOcorrencia::toRemessaRegistrar) return c;
      const bool comDias = teste::LeProtesto(banco, familia);
      const auto tenta = [&](bool oQueOBancoPede) {
        Pedido p;
        p.altera = [tipo, comDias, oQueOBancoPede](TZuvoCedente&, TZuvoTitulo& t) {
          DadosDasExportacoes(tipo, comDias, false, t);
          DadosDasExportacoes(tipo, comDias, oQueOBancoPede, t);
          t.OcorrenciaOriginal().SetTipo(tipo);
        };
        return Escrever(banco, familia, p);
      };
      const Escrita e = tenta(false);
      if (e.escrita || tenta(true).escrita) return c;
      ++nota;
      notas += std::to_string(nota) + ". " + Codigo(EnumName(tipo)) +
               (familia == TZuvoLayoutRemessa::c400 ? " (CNAB 400)" : " (CNAB 240)") +
               ", with the data the exports give: " + Codigo(FromUtf8(e.erro)) + "\n";
      return c + " (" + std::to_string(nota) + ")";
    }
    return std::string("—");
  };
  std::string out =
      "Instructions (`pOcorrenciaOriginal`, by name in any case or by the bank's code in the family "
      "`BOL_Boleto` chose; an instruction without a code in the family is refused by the exports and by "
      "every remittance of the family; a number in brackets: the exports cannot give what the instruction "
      "carries to this bank, which only the C++ facade sets):\n\n| Instruction |";
  for (const TZuvoLayoutRemessa f : familias) out += f == TZuvoLayoutRemessa::c400 ? " CNAB 400 |" : " CNAB 240 |";
  out += "\n|---|" + std::string(familias.size() == 1 ? "---|" : "---|---|") + "\n";
  for (size_t k = 0; k <= static_cast<size_t>(TZuvoTipoOcorrencia::toRemessaHibrido); ++k) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(k);
    std::vector<std::string> celulas;
    bool algum = false;
    for (const TZuvoLayoutRemessa f : familias) {
      celulas.push_back(celula(f, tipo));
      algum = algum || celulas.back() != "—";
    }
    if (!algum) continue;
    out += "| " + Codigo(EnumName(tipo)) + " |";
    for (const std::string& c : celulas) out += " " + c + " |";
    out += "\n";
  }
  if (!notas.empty()) out += "\n" + notas;
  return out;
}

// --- Matching a return to the titles issued ------------------------------------------------------

// The round trip of the tests that hold every layout to it: a title issued through the exports,
// the bank's return of its remittance (built from the bank's return layout), read back.
class IdaEVolta : public teste::RetornoIdaEVolta {
 public:
  IdaEVolta() { SetUp(); }
  ~IdaEVolta() override { TearDown(); }
  void TestBody() override {}

  // One row of the table: what field 1 and field 2 answer at issue and after the return, and what
  // a host matches on.
  std::string Linha(TZuvoTipoCobranca banco, const char* familia) {
    const bool c400 = std::string(familia) == "CNAB400";
    const std::string rotulo = c400 ? "| CNAB 400 | " : "| CNAB 240 | ";
    Emitido e = Emite(banco, familia);
    if (e.remessa.starts_with("!")) return {};
    if (e.remessa.empty()) e.remessa = teste::ArquivoDaPasta(dir_->Caminho());
    if (e.campos.size() != 18u) {
      const std::u16string erro = e.campos.empty() ? std::u16string() : e.campos.back();
      return rotulo + "— | — | — | the title's data fail at issue: " + Codigo(erro) + " | — |\n";
    }
    std::string retorno;
    if (c400) {
      const teste::Retorno400Leiaute l = teste::Retorno400De(banco);
      if (l.porQue != nullptr) return rotulo + Codigo(e.campos[1]) + " | — | — | not checked: " + l.porQue + " | — |\n";
      retorno = teste::Retorno400(e.remessa, l);
    } else {
      retorno = teste::Retorno240(e.remessa, banco);
    }
    std::u16string resposta;
    const std::vector<std::u16string> lido = Le(retorno, resposta);
    if (resposta != u"OK|1" || lido.size() != 18u) {
      // The temporary folder the file was read from differs from run to run.
      std::u16string texto = resposta;
      const std::u16string pasta = FromUtf8(dir_->Caminho() + "/");
      for (size_t i; (i = texto.find(pasta)) != std::u16string::npos;) texto.erase(i, pasta.size());
      return rotulo + Codigo(e.campos[1]) + " | — | — | does not read back: " + Codigo(texto) + " | — |\n";
    }
    std::string casa;
    if (lido[1] == e.campos[1]) casa = "field 1";
    else if (!teste::Numero(lido[1]).empty() && teste::Numero(lido[1]) == teste::Numero(e.campos[8]))
      casa = "field 8's digits (the nosso número as printed)";
    if (lido[2] == e.campos[2]) casa += std::string(casa.empty() ? "" : " or ") + "field 2";
    if (casa.empty()) casa = "neither field reads back as issued";
    // What the bank's return cannot carry back: the fields of the title's data that answer other
    // than the title issued, paid R$ 123,45 and credited on 12/04/2024.
    std::string falta;
    auto anota = [&](const std::string& texto) { falta += (falta.empty() ? "" : "; ") + texto; };
    if (lido[3] != e.campos[3]) anota("field 3 " + Codigo(lido[3]));
    if (lido[4] != u"123,45") anota("field 4 " + Codigo(lido[4]));
    if (lido[5] != e.campos[5]) anota(lido[5].empty() ? "fields 5-6 empty (no barcode rebuilt)" : "field 5 another barcode");
    if (lido[9] != e.campos[9]) anota(lido[9].empty() ? "field 9 empty (no wallet)" : "field 9 " + Codigo(lido[9]));
    if (lido[15] != u"12/04/2024") anota("field 15 " + Codigo(lido[15]) + " (no credit date)");
    if (falta.empty()) falta = "—";
    return rotulo + Codigo(e.campos[1]) + " | " + Codigo(lido[1]) + " | " + Codigo(lido[2]) + " | " + casa + " | " +
           falta + " |\n";
  }
};

std::string Casamento(TZuvoTipoCobranca banco) {
  std::string linhas;
  {
    IdaEVolta ida;
    linhas += ida.Linha(banco, "CNAB400");
    linhas += ida.Linha(banco, "CNAB240");
  }
  if (linhas.empty()) return {};
  return "| Issue and return | Field 1 at issue | Field 1 after the return | Field 2 after the return | Match on "
         "| Not carried back |\n|---|---|---|---|---|---|\n" +
         linhas;
}

std::string Referencia() {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::string out;
  out += kInicio;
  out += "\n\n";
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>);
       ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    const TZuvoBancoClass& layout = boleto.Banco().BancoClass();
    out += "### " + ToUtf8(layout.Nome()) + " (`" + ToUtf8(EnumName(banco)) + "`, " +
           ToUtf8(IntToStrZero(layout.Numero(), 3)) + ")\n\n";
    out += Ocorrencias(banco) + "\n";
    out += Remessas(banco) + "\n";
    if (const std::string campos = CamposDaFachada(banco); !campos.empty()) out += campos + "\n";
    out += NossoNumero(banco) + "\n";
    out += Ignorados(banco) + "\n";
    out += Carteiras(banco) + "\n";
    out += Especies(banco) + "\n";
    if (const std::string instrucoes = Instrucoes(banco); !instrucoes.empty()) out += instrucoes + "\n";
    if (const std::string casamento = Casamento(banco); !casamento.empty()) out += casamento + "\n";
  }
  out += kFim;
  out += "\n";
  return out;
}

TEST(ReferenciaDosBancos, ExportsMdDizOQueOsLeiautesFazem) {
  const fs::path arquivo = fs::path(TAVRO_TEST_DIR) / ".." / "docs" / "exports.md";
  std::ifstream in(arquivo, std::ios::binary);
  ASSERT_TRUE(in) << arquivo;
  std::stringstream s;
  s << in.rdbuf();
  std::string doc = s.str();
  in.close();
  const size_t ini = doc.find(kInicio);
  const size_t fim = doc.find(kFim);
  ASSERT_NE(ini, std::string::npos) << "no start marker in " << arquivo;
  ASSERT_NE(fim, std::string::npos) << "no end marker in " << arquivo;
  size_t depois = fim + kFim.size();
  if (depois < doc.size() && doc[depois] == '\n') ++depois;
  const std::string atual = doc.substr(ini, depois - ini);
  const std::string gerada = Referencia();
  if (std::getenv("TAVRO_ATUALIZAR_REFERENCIA") != nullptr) {
    doc.replace(ini, depois - ini, gerada);
    std::ofstream(arquivo, std::ios::binary) << doc;
    return;
  }
  if (atual == gerada) return;
  // The first line that differs, to say which bank drifted.
  std::istringstream a(atual), g(gerada);
  std::string la, lg, banco;
  while (std::getline(a, la) && std::getline(g, lg) && la == lg)
    if (la.rfind("### ", 0) == 0) banco = la;
  ADD_FAILURE() << "docs/exports.md's per-bank reference differs from what the layouts do (" << banco
                << "):\n  docs:   " << la << "\n  layout: " << lg
                << "\nregenerate it with\n"
                   "  TAVRO_ATUALIZAR_REFERENCIA=1 build-asan/test_banks --gtest_filter='ReferenciaDosBancos.*'";
}

}  // namespace
}  // namespace tavro
