/*
 * Reads bank remittance lines back into the charge they describe, driven by tables of column
 * positions instead of code written per bank. Tables are registered in function-local vectors and
 * looked up by bank and layout family. LeCobranca runs a Leitor over one table: it takes the rows
 * one by one, parks what they say per group, and assembles kinds, amounts and dates once the last
 * row is in. ErrosDaTabela checks a table's own syntax, and the reader leans on it, since a
 * malformed condition is read there as no condition. A second set of tables, the pictures, states
 * which columns of a record must hold digits and which records may follow which movement codes.
 */
#include "banks/leitura.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "util/dates.h"
#include "util/text.h"

namespace tavro::teste {

// Any family other than c400 is named CNAB 240, the same two-way split Largura makes the other way
// round.
std::string NomeDe(Leiaute l) {
  return ToUtf8(EnumName(l.banco)) + (l.familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240");
}

namespace {

// The vector is built on the first call, so a registration that runs while another source file's
// globals are being initialised finds it ready. LeituraDe hands out pointers into it, which a
// later registration may invalidate when the vector grows.
std::vector<Leitura>& Registradas() {
  static std::vector<Leitura> leituras;
  return leituras;
}

// Splits on whitespace, so one entry of a table argument cannot contain a space; that is why a
// blank code has to be spelled "branco". A null pointer reads as an empty text and gives an empty
// list.
std::vector<std::string> Palavras(const char* texto) {
  std::istringstream in(texto ? texto : "");
  std::vector<std::string> r;
  for (std::string p; in >> p;) r.push_back(p);
  return r;
}

// An empty text is not a number here, so callers can go on to std::stoi without it throwing for
// lack of digits. Signs, spaces and decimal points are refused as well.
bool SoDigitos(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty text counts as blank, because all_of holds over nothing. Zeros are not blank: callers
// test for them separately.
bool EmBranco(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// "159-160" or "88".
std::optional<std::pair<int, int>> Colunas(const std::string& texto) {
  // "159-160" splits into 159 and 160. "88" has no dash, so b repeats a and the result is the
  // one-column range 88-88. In "1-2-3" the second half is "2-3", which fails the digit test.
  const size_t traco = texto.find('-');
  const std::string a = texto.substr(0, traco), b = traco == std::string::npos ? a : texto.substr(traco + 1);
  if (!SoDigitos(a) || !SoDigitos(b)) return std::nullopt;
  const int ini = std::stoi(a), fim = std::stoi(b);
  // Columns count from 1 and both ends are included, which is why the readers take substr(ini - 1,
  // fim - ini + 1).
  if (ini < 1 || fim < ini) return std::nullopt;
  return std::make_pair(ini, fim);
}

// --- Roles --------------------------------------------------------------------------------------

enum class Grupo { Juros, Desconto1, Desconto2, Desconto3, Abatimento, Multa, Protesto, Negativacao, Baixa, Instrucao, Avalista, Mensagem, Documento, Titulo };
// Movimento, Vencimento, ValorTitulo and Especie are the title's own (Grupo::Titulo): read apart.
enum class Parte { Codigo, Data, Valor, Dias, Texto, Documento, Proprio };

// Splits a role into the charge it belongs to and the part of that charge it fills. Campo1 can
// then treat the interest, discount and fine rows alike, with the group as the key of the partial
// result.
struct SobrePapel {
  Grupo grupo;
  Parte parte;
  const char* nome;
};

// The name returned here goes into error texts through Onde. A new role needs its line here, or it
// would fall through to the last return and be read as the document number.
SobrePapel Sobre(Papel p) {
  using enum Papel;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // role that was left out.
  switch (p) {
    case JurosCodigo: return {Grupo::Juros, Parte::Codigo, "código dos juros"};
    case JurosData: return {Grupo::Juros, Parte::Data, "data dos juros"};
    case JurosValor: return {Grupo::Juros, Parte::Valor, "valor dos juros"};
    case DescontoCodigo: return {Grupo::Desconto1, Parte::Codigo, "código do desconto"};
    case DescontoData: return {Grupo::Desconto1, Parte::Data, "data do desconto"};
    case DescontoValor: return {Grupo::Desconto1, Parte::Valor, "valor do desconto"};
    case Desconto2Codigo: return {Grupo::Desconto2, Parte::Codigo, "código do segundo desconto"};
    case Desconto2Data: return {Grupo::Desconto2, Parte::Data, "data do segundo desconto"};
    case Desconto2Valor: return {Grupo::Desconto2, Parte::Valor, "valor do segundo desconto"};
    case Desconto3Codigo: return {Grupo::Desconto3, Parte::Codigo, "código do terceiro desconto"};
    case Desconto3Data: return {Grupo::Desconto3, Parte::Data, "data do terceiro desconto"};
    case Desconto3Valor: return {Grupo::Desconto3, Parte::Valor, "valor do terceiro desconto"};
    case AbatimentoValor: return {Grupo::Abatimento, Parte::Valor, "valor do abatimento"};
    case MultaCodigo: return {Grupo::Multa, Parte::Codigo, "código da multa"};
    case MultaData: return {Grupo::Multa, Parte::Data, "data da multa"};
    case MultaValor: return {Grupo::Multa, Parte::Valor, "valor da multa"};
    case ProtestoCodigo: return {Grupo::Protesto, Parte::Codigo, "código do protesto"};
    case ProtestoDias: return {Grupo::Protesto, Parte::Dias, "dias do protesto"};
    case NegativacaoCodigo: return {Grupo::Negativacao, Parte::Codigo, "código da negativação"};
    case NegativacaoDias: return {Grupo::Negativacao, Parte::Dias, "dias da negativação"};
    case BaixaCodigo: return {Grupo::Baixa, Parte::Codigo, "código da baixa"};
    case BaixaDias: return {Grupo::Baixa, Parte::Dias, "dias da baixa"};
    // An instruction is a code whose meaning also carries days, so Campo1 sends it to Instrucao1
    // instead of storing a kind.
    case Instrucao: return {Grupo::Instrucao, Parte::Codigo, "instrução"};
    case AvalistaNome: return {Grupo::Avalista, Parte::Texto, "nome do sacador avalista"};
    case AvalistaDocumento: return {Grupo::Avalista, Parte::Documento, "documento do sacador avalista"};
    case Mensagem: return {Grupo::Mensagem, Parte::Texto, "linha de mensagem"};
    case NumeroDocumento: return {Grupo::Documento, Parte::Texto, "número do documento"};
    case Movimento: return {Grupo::Titulo, Parte::Proprio, "código de movimento"};
    case Vencimento: return {Grupo::Titulo, Parte::Proprio, "vencimento"};
    case ValorTitulo: return {Grupo::Titulo, Parte::Proprio, "valor do título"};
    case Especie: return {Grupo::Titulo, Parte::Proprio, "espécie do documento"};
  }
  return {Grupo::Documento, Parte::Texto, ""};
}

// The kinds a code of the group may mean, by name; the value is the position in the group's enum.
const std::map<std::string, int>& Tipos(Grupo g) {
  // These numbers are cast to TipoJuros and also index the list of names in Monta, so the map,
  // that list and the enum must keep the same order.
  static const std::map<std::string, int> juros = {{"Nenhum", 0},     {"ValorDia", 1},   {"TaxaMensal", 2},
                                                   {"TaxaDiaria", 3}, {"ValorMensal", 4}};
  // Shared by the three discounts, with the same tie to Monta's list and to TipoDesconto:
  // "PercentualAteData" is 2 in the map and must be at index 2 there.
  static const std::map<std::string, int> desconto = {
      {"Nenhum", 0},          {"ValorAteData", 1},         {"PercentualAteData", 2}, {"ValorDiaCorrido", 3},
      {"ValorDiaUtil", 4},    {"PercentualDiaCorrido", 5}, {"PercentualDiaUtil", 6}, {"Cancelamento", 7}};
  static const std::map<std::string, int> multa = {{"Nenhuma", 0}, {"Valor", 1}, {"Percentual", 2}};
  // Protest and negative listing take their days from a field of their own, so this number says
  // just how to count them: Monta reads 1 as running days and another positive value as working
  // days.
  static const std::map<std::string, int> prazo = {{"Nenhum", 0}, {"Corridos", 1}, {"Uteis", 2}};
  static const std::map<std::string, int> baixa = {{"Nenhum", 0}, {"Baixar", 1}};
  // Instrucao1 switches on these numbers: 1 and 2 are a protest, 3 and 4 a negative listing, 5 a
  // write-off. Changing one here without the switch would file the instruction under another
  // charge.
  static const std::map<std::string, int> instrucao = {{"Nenhum", 0},          {"ProtestoCorridos", 1},
                                                       {"ProtestoUteis", 2},   {"NegativacaoCorridos", 3},
                                                       {"NegativacaoUteis", 4}, {"Baixar", 5}};
  // Groups without codes get an empty map, so a code given to one of them fails the lookup and is
  // reported as an unknown kind.
  static const std::map<std::string, int> nenhum;
  switch (g) {
    case Grupo::Juros: return juros;
    case Grupo::Desconto1:
    case Grupo::Desconto2:
    case Grupo::Desconto3: return desconto;
    case Grupo::Multa: return multa;
    case Grupo::Protesto:
    case Grupo::Negativacao: return prazo;
    case Grupo::Baixa: return baixa;
    case Grupo::Instrucao: return instrucao;
    default: return nenhum;
  }
}

// One "code=Kind", "code=Kind@159-160" or "code=Kind:3" of a code row.
struct Significado {
  std::string codigo;  // empty for "branco"
  int tipo = 0;
  // Columns that hold the days, counted from 1; they stay 0 when the entry has no "@".
  int diasIni = 0, diasFim = 0;
  // Negative means the table fixes no days and they must be read from the line. Zero cannot serve
  // for that, because ":0" is a valid fixed count.
  int diasFixos = -1;
};

// "06=ProtestoCorridos@159-160" on a two-column field gives code "06", kind 1 and days in columns
// 159 to 160. The first bad entry empties the whole result and leaves its reason in `erro`, which
// is not cleared on entry, so the caller passes an empty string.
std::vector<Significado> Significados(const Campo& c, std::string& erro) {
  const SobrePapel sobre = Sobre(c.papel);
  std::vector<Significado> r;
  for (const std::string& p : Palavras(c.argumento)) {
    const size_t igual = p.find('=');
    if (igual == std::string::npos) {
      erro = "\"" + p + "\" não é código=Tipo";
      return {};
    }
    Significado s;
    s.codigo = p.substr(0, igual);
    // Must come before the width test below: "branco" has six letters whatever the width of the
    // field, and an emptied code is exempt from that test.
    if (s.codigo == "branco") s.codigo.clear();
    std::string tipo = p.substr(igual + 1);
    if (const size_t arroba = tipo.find('@'); arroba != std::string::npos) {
      const auto cols = Colunas(tipo.substr(arroba + 1));
      if (!cols) {
        erro = "colunas dos dias em \"" + p + "\"";
        return {};
      }
      std::tie(s.diasIni, s.diasFim) = *cols;
      // Cuts the suffix off so that just the kind's name is left for the lookup in Tipos; the ":"
      // branch does the same.
      tipo.resize(arroba);
    } else if (const size_t dois = tipo.find(':'); dois != std::string::npos) {
      if (!SoDigitos(tipo.substr(dois + 1))) {
        erro = "dias em \"" + p + "\"";
        return {};
      }
      s.diasFixos = std::stoi(tipo.substr(dois + 1));
      tipo.resize(dois);
    }
    const auto& tipos = Tipos(sobre.grupo);
    const auto it = tipos.find(tipo);
    if (it == tipos.end()) {
      erro = "tipo \"" + tipo + "\" desconhecido para " + sobre.nome;
      return {};
    }
    s.tipo = it->second;
    // Campo1 compares the code with the whole field, so a code of another width could not match.
    // "6" on a two-column field is reported here instead of failing on each line read.
    if (!s.codigo.empty() && static_cast<int>(s.codigo.size()) != c.fim - c.ini + 1) {
      erro = "código \"" + s.codigo + "\" de outra largura que o campo";
      return {};
    }
    r.push_back(s);
  }
  if (r.empty()) erro = "nenhum código";
  return r;
}

// The decimals of a value row for the kind `tipo` (its name), or -1.
int Casas(const Campo& c, const std::string& tipo) {
  // With "ValorDia:2 TaxaMensal:5" the kind TaxaMensal gives 5 and TaxaDiaria gives -1. The
  // decimals depend on the kind, so they cannot be settled before the code of the group is known.
  const std::vector<std::string> p = Palavras(c.argumento);
  // A lone number holds for whatever kind is asked, including the empty name passed for values
  // that have no kind.
  if (p.size() == 1 && SoDigitos(p[0])) return std::stoi(p[0]);
  for (const std::string& s : p) {
    const size_t dois = s.find(':');
    if (dois != std::string::npos && s.substr(0, dois) == tipo && SoDigitos(s.substr(dois + 1)))
      return std::stoi(s.substr(dois + 1));
  }
  return -1;
}

struct Condicao {
  // Both ends are included and counted from 1, as in Colunas.
  int ini, fim;
  bool nega;
  std::vector<std::string> textos;  // any of them; "#": digits only; "branco": blanks only
};

// "9-10!=01|02" becomes columns 9 to 10, negated, with the texts "01" and "02". An empty text
// gives an empty list, which holds for any line, while nullopt means the text is malformed;
// callers must keep the two apart.
std::optional<std::vector<Condicao>> Condicoes(const char* quando) {
  std::vector<Condicao> r;
  for (const std::string& p : Palavras(quando)) {
    const size_t igual = p.find('=');
    if (igual == std::string::npos || igual == 0) return std::nullopt;
    // The "!" stands just before the "=", so it has to be left out of the column text: in
    // "9-10!=01" the "=" is at index 5 and the columns are the first 4 characters.
    const bool nega = p[igual - 1] == '!';
    const auto cols = Colunas(p.substr(0, nega ? igual - 1 : igual));
    if (!cols) return std::nullopt;
    std::vector<std::string> textos;
    std::istringstream alternativas(p.substr(igual + 1));
    for (std::string texto; std::getline(alternativas, texto, '|');) {
      // A literal is compared with the whole column range, so it must be as wide as the range. The
      // two wildcards describe content of whatever width and are exempt.
      if (texto != "#" && texto != "branco" && static_cast<int>(texto.size()) != cols->second - cols->first + 1)
        return std::nullopt;
      textos.push_back(texto);
    }
    // "14=" has no alternatives after the sign; kept, it would be a condition that no line meets,
    // or that each line meets when negated.
    if (textos.empty()) return std::nullopt;
    r.push_back({cols->first, cols->second, nega, textos});
  }
  return r;
}

bool Vale(const Condicao& c, const std::string& linha) {
  // A line that ends before the columns fails the condition even when it is negated: absent
  // columns are not taken as different ones. The test also keeps the substr below in range.
  if (static_cast<int>(linha.size()) < c.fim) return false;
  const std::string t = linha.substr(c.ini - 1, c.fim - c.ini + 1);
  const bool sim = std::any_of(c.textos.begin(), c.textos.end(), [&t](const std::string& texto) {
    return texto == "#" ? SoDigitos(t) : texto == "branco" ? EmBranco(t) : t == texto;
  });
  // Flips the answer for a negated condition: with "!=01|02" a field "03" matches neither text and
  // the condition holds.
  return sim != c.nega;
}

int Largura(TZuvoLayoutRemessa familia) { return familia == TZuvoLayoutRemessa::c240 ? 240 : 400; }

// A date row's format without its qualifiers: " apos" says the charge runs from the day after the
// date written; " >vencimento" or " >=vencimento" the bound the manual puts on the date written
// (a fine date "maior que o vencimento"), returned in `limite` (">", ">=" or empty).
std::string FormatoDeData(const std::string& argumento, bool& apos, std::string& limite) {
  // "ddmmyy apos >vencimento" gives the format "ddmmyy", `apos` true and the limit ">". The first
  // word is taken as the format whatever it is, so an argument of just "apos" comes back as the
  // format "apos" with the flag false, and Data treats it as a count of days.
  std::istringstream in(argumento);
  std::string formato, palavra;
  in >> formato;
  apos = false;
  limite.clear();
  while (in >> palavra) {
    if (palavra == "apos") apos = true;
    else if (palavra == ">vencimento" || palavra == ">=vencimento") limite = palavra.substr(0, palavra.find('v'));
    else return argumento;  // malformed: the whole text, which no format is
  }
  return formato;
}

// For callers that check the format alone and have no use for the limit.
std::string FormatoDeData(const std::string& argumento, bool& apos) {
  std::string limite;
  return FormatoDeData(argumento, apos, limite);
}

// A row with columns 0-0 reads nothing from the line: its argument is the bank's fixed rule. Since
// real columns start at 1, the two cannot be confused.
bool EhRegra(const Campo& c) { return c.ini == 0 && c.fim == 0; }

bool DeDesconto(Grupo g) { return g == Grupo::Desconto1 || g == Grupo::Desconto2 || g == Grupo::Desconto3; }

std::string Onde(const Campo& c) {
  return NomeDoRegistro(c.registro) + " " + std::to_string(c.ini) + "-" + std::to_string(c.fim) + " (" +
         Sobre(c.papel).nome + ")";
}


// "01=Baixar" pairs of a Movimento row, or "01=DM" of an Especie row: (code, what it means).
std::vector<std::pair<std::string, std::string>> Pares(const Campo& c, std::string& erro) {
  // Stricter than Significados: a code may appear once, and neither side of "=" may be empty. As
  // there, the first fault empties the list and is described in `erro`.
  std::vector<std::pair<std::string, std::string>> r;
  for (const std::string& p : Palavras(c.argumento)) {
    const size_t igual = p.find('=');
    if (igual == std::string::npos || igual == 0 || igual + 1 == p.size()) {
      erro = "\"" + p + "\" não é código=Significado";
      return {};
    }
    const std::string codigo = p.substr(0, igual);
    // The width must match because the code is later compared with the full text of the field.
    if (static_cast<int>(codigo.size()) != c.fim - c.ini + 1) {
      erro = "código \"" + codigo + "\" de outra largura que o campo";
      return {};
    }
    for (const auto& [outro, _] : r)
      if (outro == codigo) {
        erro = "código \"" + codigo + "\" duas vezes";
        return {};
      }
    r.emplace_back(codigo, p.substr(igual + 1));
  }
  if (r.empty()) erro = "nenhum código";
  return r;
}

// Tries the enum's values from 0 up to its count, so it relies on them being consecutive. "Baixar"
// is sought as "toRemessaBaixar"; tables leave the prefix out and error texts put it back.
std::optional<TZuvoTipoOcorrencia> InstrucaoDeNome(const std::string& nome) {
  const std::u16string procurado = u"toRemessa" + FromUtf8(nome);
  for (size_t k = 0; k < kEnumCount<TZuvoTipoOcorrencia>; ++k) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(k);
    if (EnumNameView(tipo) == procurado) return tipo;
  }
  return std::nullopt;
}

// One code may stand for several kinds, split by "|", but a kind may belong to one code, so that
// going from kind to code has a single answer. A code whose only name is "-" leaves no pair, and
// Proprio then reports it as a code the table lacks. When Pares fails, the loop has nothing to
// visit and `erro` already says why.
std::vector<std::pair<std::string, TZuvoTipoOcorrencia>> MovimentosDo(const Campo& c, std::string& erro) {
  std::vector<std::pair<std::string, TZuvoTipoOcorrencia>> r;
  for (const auto& [codigo, nomes] : Pares(c, erro)) {
    std::istringstream alternativas(nomes);
    for (std::string nome; std::getline(alternativas, nome, '|');) {
      // A code of the manual that no kind of the component names: the host cannot ask it.
      if (nome == "-") continue;
      const auto tipo = InstrucaoDeNome(nome);
      if (!tipo) {
        erro = "instrução \"toRemessa" + nome + "\" desconhecida";
        return {};
      }
      for (const auto& [outro, t] : r)
        if (t == *tipo) {
          erro = "instrução " + nome + " em dois códigos, " + outro + " e " + codigo;
          return {};
        }
      r.emplace_back(codigo, *tipo);
    }
  }
  return r;
}

// --- Reading ------------------------------------------------------------------------------------

class Leitor {
 public:
  Leitor(const Leitura& leitura, const std::vector<std::string>& linhas, const BaseDoTitulo& base)
      : leitura_(leitura), base_(base) {
    const bool c240 = leitura.familia == TZuvoLayoutRemessa::c240;
    // A CNAB 400 file opens with its header and closes with a trailer "9" (BRB's details begin
    // with "01": only the first line is the header). A detail may carry more after its family's
    // columns (Sofisa-Itaú's and Athena's of 444, Pefisa's of 710, an invoice's key): the table
    // reads the columns the manual numbers.
    for (size_t i = 0; i < linhas.size(); ++i) {
      const std::string& l = linhas[i];
      // Dropping short lines first is what keeps l[7] and l[0] in range below, and the record
      // columns in Linha as well.
      if (static_cast<int>(l.size()) < Largura(leitura.familia)) continue;
      if (c240 ? l[7] != '3' : (i == 0 || (l[0] == '9' && i + 1 == linhas.size()))) continue;
      linhas_.push_back(l);
    }
  }

  // The rows come first and the assembly after, because an amount's decimals depend on a kind that
  // may be in a later row. The result is moved out, so a Leitor serves for one call.
  Lida Le() {
    for (const Campo& c : leitura_.campos) Campo1(c);
    Monta();
    return std::move(lida_);
  }

 private:
  // The first line of the record where the row's conditions hold; nullptr when there is none (an
  // optional record the title does not have carries nothing). `existe` says whether the title has
  // a record of the kind at all.
  const std::string* Linha(Registro r, const std::vector<Condicao>& condicoes, bool& existe) const {
    // `existe` is set before the conditions are tried, so the caller can tell a title without the
    // record from one whose record fails the conditions. The pointer returned leads into linhas_
    // and is good as long as the reader lives.
    existe = false;
    for (const std::string& l : linhas_) {
      // A record may be known by either of two characters; outro is 0 where there is no second
      // one.
      if (l[r.coluna - 1] != r.valor && (r.outro == 0 || l[r.coluna - 1] != r.outro)) continue;
      existe = true;
      if (std::all_of(condicoes.begin(), condicoes.end(), [&l](const Condicao& k) { return Vale(k, l); })) return &l;
    }
    return nullptr;
  }

  // Errors pile up and reading goes on, so one pass reports the faults of the whole title.
  void Erro(const Campo& c, const std::string& o_que, const std::string& texto) {
    lida_.erros.push_back(Onde(c) + ": " + o_que + ": \"" + texto + "\"");
  }

  // Digits as an amount of `casas` decimals.
  std::optional<Currency> Valor(const Campo& c, const std::string& texto, int casas) {
    if (!SoDigitos(texto)) {
      Erro(c, "valor que não é um número", texto);
      return std::nullopt;
    }
    // The amount is built in units of a ten-thousandth. "0000000012345" with 2 decimals is
    // multiplied by 100 and gives 1234500, that is 123.45. The 128-bit type leaves room for the
    // digits and the scaling before the result is narrowed.
    __int128 n = 0;
    for (char d : texto) n = n * 10 + (d - '0');
    for (int i = casas; i < 4; ++i) n *= 10;
    // More than four decimals can be kept just when the extra digits are zeros: with 5 decimals
    // "123450" becomes 12345, or 1.2345, while "123456" is an error instead of being rounded.
    for (int i = 4; i < casas; ++i) {
      if (n % 10 != 0) {
        Erro(c, "valor com mais casas do que um valor tem", texto);
        return std::nullopt;
      }
      n /= 10;
    }
    return Currency::FromRaw(static_cast<int64_t>(n));
  }

  // A result of 0 means the field carries no date, blank or zeros, and nullopt means it could not
  // be read and the error is already recorded. Callers store the first and leave their value alone
  // on the second.
  std::optional<TDateTime> Data(const Campo& c, const std::string& texto) {
    bool apos;
    std::string limite;
    const std::string formato = FormatoDeData(c.argumento, apos, limite);
    if (EmBranco(texto)) return TDateTime{0};
    if (!SoDigitos(texto)) {
      Erro(c, "data que não é um número", texto);
      return std::nullopt;
    }
    if (std::stoll(texto) == 0) return TDateTime{0};
    // The field holds a distance from the due date, not a date. With a title due on the 10th, "05"
    // gives the 15th under "dias" and the 16th under "apos".
    if (formato == "dias") return base_.vencimento + std::stoi(texto);
    if (formato == "apos") return base_.vencimento + std::stoi(texto) + 1;
    const int dia = std::stoi(texto.substr(0, 2)), mes = std::stoi(texto.substr(2, 2));
    // A two-digit year is placed in the 2000s: "150326" is 15 March 2026.
    const int ano = formato == "ddmmyy" ? 2000 + std::stoi(texto.substr(4, 2)) : std::stoi(texto.substr(4, 4));
    TDateTime d;
    if (!TryEncodeDate(ano, mes, dia, d)) {
      Erro(c, "data inválida", texto);
      return std::nullopt;
    }
    // The limit is tested on the date as written, before `apos` moves it. With ">" a date equal to
    // the due date is an error, with ">=" it passes. The error does not discard the date, which is
    // still returned.
    if ((limite == ">" && !(d > base_.vencimento)) || (limite == ">=" && d < base_.vencimento))
      Erro(c, "data que o manual recusa (pede " + limite + " vencimento)", texto);
    return apos ? d + 1 : d;
  }

  // One row: what its field (or the bank's rule) says, kept by role until every row is read.
  void Campo1(const Campo& c) {
    const SobrePapel sobre = Sobre(c.papel);
    // The lookup creates the group's entry on first use, and a reference into a std::map stays
    // good when other entries are added.
    Parcial& p = parciais_[static_cast<int>(sobre.grupo)];
    if (EhRegra(c)) {
      // A rule may hold only where its record says so (a kind known by the field its amount fills).
      bool existe;
      // The rule's condition is tested on the lines of its record, and if no line meets it the
      // rule is dropped. A rule without a condition applies whether or not the record is there.
      if (*c.quando && !Linha(c.registro, Condicoes(c.quando).value_or(std::vector<Condicao>{}), existe)) return;
      if (sobre.parte == Parte::Codigo) {
        const auto& tipos = Tipos(sobre.grupo);
        const auto tipo = tipos.find(c.argumento);
        if (tipo == tipos.end()) return Erro(c, "regra do banco desconhecida", c.argumento);
        // Kept apart from the kind read from a field, because TipoEValor treats a rule's kind as
        // nothing when the amount is zero.
        p.regraTipo = tipo->second;
        p.temCodigo = true;
      } else if (sobre.parte == Parte::Data) {
        // Two rules exist for dates: the due date itself, or the day after it. ErrosDaTabela
        // rejects other texts, so the second branch can stand for "DiaSeguinte".
        p.data = std::string(c.argumento) == "Vencimento" ? base_.vencimento : base_.vencimento + 1;
      }
      return;
    }
    bool existe;
    const std::string* linha = Linha(c.registro, Condicoes(c.quando).value_or(std::vector<Condicao>{}), existe);
    if (!linha) {
      // A missing record counts as a code of none: the kind stays 0, and Monta will still report
      // days found for the group elsewhere. If the record is there and just the condition fails,
      // the group is left untouched.
      if (sobre.parte == Parte::Codigo && !existe) p.temCodigo = true;
      // Counts the message rows whose record is present but taken by something else according to
      // the condition. MensagensQueCabem subtracts them when the title has a guarantor.
      if (c.papel == Papel::Mensagem && *c.quando && existe) ++lida_.mensagensSemLugar;
      return;
    }
    const std::string texto = linha->substr(c.ini - 1, c.fim - c.ini + 1);
    if (sobre.parte == Parte::Proprio) return Proprio(c, texto);
    switch (sobre.parte) {
      case Parte::Codigo: {
        std::string erro;
        p.temCodigo = true;
        for (const Significado& s : Significados(c, erro)) {
          // An empty code stands for "branco" and matches a field of spaces of whatever width.
          if (s.codigo == texto || (s.codigo.empty() && EmBranco(texto))) {
            // An instruction is applied at once because a record may have several such fields; the
            // group's single partial entry would keep just the last one.
            if (sobre.grupo == Grupo::Instrucao) Instrucao1(c, s, *linha);
            else p.tipo = s.tipo;
            const std::vector<Significado> todos = Significados(c, erro);
            // With "1=ValorDia 2=TaxaMensal" no code means none, so the code is a unit and says
            // nothing by itself beside a zero amount. Adding "0=Nenhum" makes the code decisive
            // again.
            p.soUnidade = std::none_of(todos.begin(), todos.end(), [](const Significado& k) { return k.tipo == 0; });
            return;
          }
        }
        Erro(c, "código que a tabela do banco não tem", texto);
        // Marks the group as unreadable, so TipoEValor and Monta skip it and the same fault is not
        // reported twice.
        p.tipo = -1;
        return;
      }
      case Parte::Valor:
        // The text is kept raw, since its decimals may depend on a kind not read yet. The pointer
        // to the row is good because the rows belong to the table, which outlives the reader.
        p.valorTexto = texto;
        p.valorCampo = &c;
        return;
      case Parte::Data:
        // A date that cannot be read leaves the earlier value in place, 0 or the one a rule gave.
        if (const auto d = Data(c, texto)) p.data = *d;
        return;
      case Parte::Dias:
        if (EmBranco(texto)) p.dias = 0;
        else if (!SoDigitos(texto)) Erro(c, "dias que não são um número", texto);
        else p.dias = std::stoi(texto);
        return;
      // Texts keep the width of their field beside them. A document number marked "zeros" loses
      // its leading zeros when it is digits throughout: "000123" becomes "123", and "0000" becomes
      // "0", because the cut stops at the last character.
      case Parte::Texto:
        if (sobre.grupo == Grupo::Mensagem) lida_.cobranca.mensagens.push_back({FromUtf8(texto), c.fim - c.ini + 1});
        else if (sobre.grupo == Grupo::Documento)
          lida_.cobranca.numeroDocumento = {FromUtf8(std::string(c.argumento) == "zeros" && SoDigitos(texto)
                                                         ? texto.substr(std::min(texto.find_first_not_of('0'), texto.size() - 1))
                                                         : texto),
                                            c.fim - c.ini + 1};
        else lida_.cobranca.avalistaNome = {FromUtf8(texto), c.fim - c.ini + 1};
        return;
      case Parte::Documento:
        lida_.cobranca.avalistaDocumento = FromUtf8(texto);
        return;
      // Such roles left for Proprio before the switch; the case is here to keep the switch
      // complete.
      case Parte::Proprio:
        return;
    }
  }

  // The title's own fields: what the record asks of the bank, its due date, value and kind.
  void Proprio(const Campo& c, const std::string& texto) {
    std::string erro;
    switch (c.papel) {
      case Papel::Movimento:
        // Compares against the codes that name at least one kind, and keeps the code itself, since
        // one code may stand for several kinds. MovimentoE answers later whether it means a given
        // one.
        for (const auto& [codigo, tipo] : MovimentosDo(c, erro))
          if (codigo == texto) {
            lida_.movimento = texto;
            return;
          }
        return Erro(c, "código de movimento que a tabela do banco não tem", texto);
      case Papel::Vencimento: {
        Campo data = c;
        if (const auto d = Data(data, texto)) lida_.vencimento = *d;
        return;
      }
      case Papel::ValorTitulo:
        // The title's value has no kind, hence the empty name: its row must give one bare number
        // of decimals, which ErrosDaTabela enforces.
        if (const auto v = Valor(c, texto, Casas(c, ""))) lida_.valor = *v;
        return;
      case Papel::Especie:
        lida_.especie = texto;
        return;
      default:
        return;
    }
  }

  // An instruction: a protest, a negative listing or a write-off, with its days.
  void Instrucao1(const Campo& c, const Significado& s, const std::string& linha) {
    if (s.tipo == 0) return;
    int dias = s.diasFixos;
    // The days come from the table or from the line. An entry with ":3" gives 3 without looking at
    // the line, while "@159-160" over "05" gives 5.
    if (dias < 0) {
      const std::string texto = linha.substr(s.diasIni - 1, s.diasFim - s.diasIni + 1);
      if (!SoDigitos(texto)) {
        Erro(c, "dias da instrução que não são um número", texto);
        return;
      }
      dias = std::stoi(texto);
    }
    Cobranca& cob = lida_.cobranca;
    // Reports a repeated instruction but does not stop it: the assignment that follows still runs,
    // so the last one read stays in the result.
    auto uma = [&](bool jaTem, const char* o_que) {
      if (jaTem) Erro(c, std::string("segunda instrução de ") + o_que, s.codigo);
    };
    switch (s.tipo) {
      case 1:
      case 2:
        uma(cob.protesto.tipo != TipoDias::Nenhum, "protesto");
        cob.protesto = {s.tipo == 1 ? TipoDias::Corridos : TipoDias::Uteis, dias};
        break;
      case 3:
      case 4:
        uma(cob.negativacao.tipo != TipoDias::Nenhum, "negativação");
        cob.negativacao = {s.tipo == 3 ? TipoDias::Corridos : TipoDias::Uteis, dias};
        break;
      case 5:
        // The write-off has no kind, just days, so 0 stands for none and a write-off after 0 days
        // does not count as a first one.
        uma(cob.baixa != 0, "baixa");
        cob.baixa = dias;
        break;
    }
  }

  // What the rows of one group have said so far. The initial values mean nothing was said: kind 0
  // is none, and an unrecognised code sets it to -1.
  struct Parcial {
    // Set by a code that was looked at, by a bank's rule, or by a record the title lacks
    // altogether. Without it Monta ignores the days of the group.
    bool temCodigo = false;
    int tipo = 0;         // from the code's field
    int regraTipo = -1;   // the only kind the bank takes, where the record has no code
    bool soUnidade = false;  // the code has no meaning of "none": it only says the field's unit
    std::string valorTexto;
    // Null until an amount's row finds its line; it also supplies the decimals and the column
    // positions for error texts.
    const Campo* valorCampo = nullptr;
    TDateTime data = 0;
    int dias = 0;
  };

  // The kind and amount of a charge: the code says the kind; a record without a code column
  // carries the bank's only kind whenever its amount is not zero. A kind beside a zero amount is
  // read as it stands (a charge of nothing); "none" beside an amount is an error.
  std::optional<std::pair<int, Currency>> TipoEValor(Grupo g, const std::vector<std::string>& nomes) {
    Parcial& p = parciais_[static_cast<int>(g)];
    // A negative kind was already reported when its code was read, so nothing is added here.
    if (p.tipo < 0 || !p.valorCampo) return std::nullopt;
    const Campo& campo = *p.valorCampo;
    // An optional amount left blank carries nothing, whatever code stands beside it.
    if (EmBranco(p.valorTexto)) return std::nullopt;
    if (!SoDigitos(p.valorTexto)) {
      Erro(campo, "valor que não é um número", p.valorTexto);
      return std::nullopt;
    }
    // Tested on the digits, not on the amount, because the amount needs the decimals and those
    // need the kind.
    const bool zero = p.valorTexto.find_first_not_of('0') == std::string::npos;
    // Where the bank's code has no meaning of none, it only says the unit of its field: beside a
    // zero amount it announces nothing.
    const int tipo = p.regraTipo >= 0 || p.soUnidade ? (zero ? 0 : p.regraTipo >= 0 ? p.regraTipo : p.tipo) : p.tipo;
    // A rule's kind wins over the code's, and both a rule and a code that is just a unit drop to
    // none beside zeros. So a rule ValorDia gives nothing over "0000000000000" and kind 1 over
    // "0000000000150", while an explicit code of none beside the latter is the error below.
    if (tipo == 0) {
      if (!zero) Erro(campo, "código de nenhum(a) ao lado de um valor", p.valorTexto);
      return std::nullopt;
    }
    // The number indexes the caller's names, which Monta lists in the order of Tipos; the name is
    // what the value row uses to state its decimals.
    const int casas = Casas(campo, nomes[tipo]);
    if (casas < 0) {
      Erro(campo, "a tabela não dá as casas decimais do tipo " + nomes[tipo], p.valorTexto);
      return std::nullopt;
    }
    const auto v = Valor(campo, p.valorTexto, casas);
    if (!v) return std::nullopt;
    return std::make_pair(tipo, *v);
  }

  // Runs after the last row, when codes, rules, amounts and dates of each group are together. A
  // group that yields no kind and amount leaves its default in the result, and its date is dropped
  // with it.
  void Monta() {
    static const std::vector<std::string> juros = {"Nenhum", "ValorDia", "TaxaMensal", "TaxaDiaria", "ValorMensal"};
    static const std::vector<std::string> descontos = {"Nenhum",        "ValorAteData",        "PercentualAteData",
                                                       "ValorDiaCorrido", "ValorDiaUtil",       "PercentualDiaCorrido",
                                                       "PercentualDiaUtil", "Cancelamento"};
    static const std::vector<std::string> multas = {"Nenhuma", "Valor", "Percentual"};
    Cobranca& c = lida_.cobranca;
    if (const auto j = TipoEValor(Grupo::Juros, juros))
      c.juros = {static_cast<TipoJuros>(j->first), j->second, parciais_[static_cast<int>(Grupo::Juros)].data};
    for (int i = 0; i < 3; ++i) {
      // Relies on the three discount groups standing one after the other in Grupo, so that adding
      // 0, 1 or 2 reaches them.
      const Grupo g = static_cast<Grupo>(static_cast<int>(Grupo::Desconto1) + i);
      if (const auto d = TipoEValor(g, descontos))
        c.descontos[i] = {static_cast<TipoDesconto>(d->first), d->second, parciais_[static_cast<int>(g)].data};
    }
    // A rebate has no kind, so it skips TipoEValor and takes its decimals from a bare number. A
    // blank field leaves it unset.
    if (const Parcial& a = parciais_[static_cast<int>(Grupo::Abatimento)]; a.valorCampo && !EmBranco(a.valorTexto)) {
      if (const auto v = Valor(*a.valorCampo, a.valorTexto, Casas(*a.valorCampo, ""))) c.abatimento = *v;
    }
    if (const auto m = TipoEValor(Grupo::Multa, multas))
      c.multa = {static_cast<TipoMulta>(m->first), m->second, parciais_[static_cast<int>(Grupo::Multa)].data};
    // Both groups pair a kind of days with a count from another field, and differ just in where
    // the result goes.
    for (Grupo g : {Grupo::Protesto, Grupo::Negativacao}) {
      const Parcial& p = parciais_[static_cast<int>(g)];
      if (!p.temCodigo) continue;
      Prazo& prazo = g == Grupo::Protesto ? c.protesto : c.negativacao;
      // A bank's rule gives the kind of days where the record has no code for it.
      const int tipo = p.tipo == 0 && p.regraTipo > 0 ? p.regraTipo : p.tipo;
      // Kind -1 meets neither branch, its error being recorded already. Kind 0 beside a count of
      // days is a contradiction in the record and is reported.
      if (tipo > 0) prazo = {tipo == 1 ? TipoDias::Corridos : TipoDias::Uteis, p.dias};
      else if (tipo == 0 && p.dias != 0)
        lida_.erros.push_back(std::string(g == Grupo::Protesto ? "protesto" : "negativação") +
                              ": código de não fazer ao lado de " + std::to_string(p.dias) + " dias");
    }
    // Here the code says whether to write off at all; days beside a code of none are reported
    // instead of being ignored.
    if (const Parcial& b = parciais_[static_cast<int>(Grupo::Baixa)]; b.temCodigo) {
      if (b.tipo > 0) c.baixa = b.dias;
      else if (b.tipo == 0 && b.dias != 0)
        lida_.erros.push_back("baixa: código de não baixar ao lado de " + std::to_string(b.dias) + " dias");
    }
  }

  // Held by reference, so the table must outlive the reader; the amount pointers in the partial
  // results lead into it too.
  const Leitura& leitura_;
  BaseDoTitulo base_;
  std::vector<std::string> linhas_;
  // Keyed by the number of the Grupo, with entries created as rows arrive.
  std::map<int, Parcial> parciais_;
  Lida lida_;
};

}  // namespace

// Column 14 holds the segment letter of a CNAB 240 detail, hence the other word. With a second
// character the name reads like "segmento P ou Q".
std::string NomeDoRegistro(Registro r) {
  return (r.coluna == 14 ? "segmento " : "registro ") + std::string(1, r.valor) +
         (r.outro != 0 ? std::string(" ou ") + r.outro : std::string());
}

namespace {
// A registry of its own for the return codes, built on first use like the one for the reading
// tables.
std::vector<Respostas>& RespostasRegistradas() {
  static std::vector<Respostas> r;
  return r;
}
}  // namespace

// Returns true so that the call can initialise a variable at namespace scope, which is a way to
// register before main runs.
bool RegistraRespostas(std::initializer_list<Respostas> respostas) {
  for (const Respostas& r : respostas) RespostasRegistradas().push_back(r);
  return true;
}

// The first table registered that lists the bank and has the family wins, so a second one for the
// same pair is not reached. Null means none was registered.
const Respostas* RespostasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  for (const Respostas& r : RespostasRegistradas())
    if (r.familia == familia && std::find(r.bancos.begin(), r.bancos.end(), banco) != r.bancos.end()) return &r;
  return nullptr;
}

std::vector<std::pair<TZuvoTipoOcorrencia, std::string>> Confirmacoes(const Respostas& r, std::string& erro) {
  std::vector<std::pair<TZuvoTipoOcorrencia, std::string>> out;
  for (const std::string& p : Palavras(r.confirmacoes)) {
    const size_t igual = p.find('=');
    const auto tipo = igual == std::string::npos ? std::nullopt : InstrucaoDeNome(p.substr(0, igual));
    // The order matters: without "=" there is no kind, so the test stops before `igual + 1` is
    // worked out from npos.
    if (!tipo || igual + 1 == p.size()) {
      erro = "\"" + p + "\" não é Instrução=código";
      return {};
    }
    out.emplace_back(*tipo, p.substr(igual + 1));
  }
  return out;
}

// Copies the tables into the registry, so the caller's list may be temporary. Pointers obtained
// earlier from LeituraDe should not be kept across this call.
bool RegistraLeituras(std::initializer_list<Leitura> leituras) {
  for (const Leitura& l : leituras) Registradas().push_back(l);
  return true;
}

const std::vector<Leitura>& Leituras() { return Registradas(); }

// Several banks may share one table, so the search is in its list of banks. Null means the pair
// has no table, which LeProtesto takes into account.
const Leitura* LeituraDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  for (const Leitura& l : Registradas())
    if (l.familia == familia && std::find(l.bancos.begin(), l.bancos.end(), banco) != l.bancos.end()) return &l;
  return nullptr;
}

// Uses the first movement row of the table. A malformed row gives an empty list here and its
// message is dropped; ErrosDaTabela is where it is shown.
std::vector<std::pair<std::string, TZuvoTipoOcorrencia>> Movimentos(const Leitura& leitura) {
  std::string erro;
  for (const Campo& c : leitura.campos)
    if (c.papel == Papel::Movimento) return MovimentosDo(c, erro);
  return {};
}

std::vector<std::pair<std::string, std::string>> Especies(const Leitura& leitura) {
  std::string erro;
  for (const Campo& c : leitura.campos)
    if (c.papel == Papel::Especie) return Pares(c, erro);
  return {};
}

// Searches for the pair instead of looking the code up, because the same code may appear with
// several kinds.
bool MovimentoE(const Leitura& leitura, const std::string& codigo, TZuvoTipoOcorrencia tipo) {
  for (const auto& [c, t] : Movimentos(leitura))
    if (c == codigo && t == tipo) return true;
  return false;
}

// Gives the movement codes of the whole file in line order, repeats included, one for each
// matching detail. It needs a movement row without a condition; with none the list is empty.
std::vector<std::string> MovimentosDoArquivo(const Leitura& leitura, const std::vector<std::string>& linhas) {
  std::vector<std::string> r;
  const Campo* movimento = nullptr;
  for (const Campo& c : leitura.campos)
    if (c.papel == Papel::Movimento && !*c.quando) movimento = &c;
  if (!movimento) return r;
  const bool c240 = leitura.familia == TZuvoLayoutRemessa::c240;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const std::string& l = linhas[i];
    // Unlike Leitor, this does not exclude a CNAB 400 trailer by its place: the test of the
    // record's character below is what drops it. The length test comes first so that l[7] is in
    // range.
    if (static_cast<int>(l.size()) < Largura(leitura.familia) || (c240 && l[7] != '3') || (!c240 && i == 0)) continue;
    const Registro reg = movimento->registro;
    if (l[reg.coluna - 1] != reg.valor && (reg.outro == 0 || l[reg.coluna - 1] != reg.outro)) continue;
    r.push_back(l.substr(movimento->ini - 1, movimento->fim - movimento->ini + 1));
  }
  return r;
}

// Counts the message rows of the table, including those that hold under a condition.
int MensagensQueCabem(const Leitura& leitura) {
  return static_cast<int>(std::count_if(leitura.campos.begin(), leitura.campos.end(),
                                        [](const Campo& c) { return c.papel == Papel::Mensagem; }));
}

// With a guarantor, the rows whose condition failed while the title was read are taken off: 5 rows
// with 2 of them displaced leave room for 3.
int MensagensQueCabem(const Leitura& leitura, const Lida& lida, bool avalista) {
  return MensagensQueCabem(leitura) - (avalista ? lida.mensagensSemLugar : 0);
}

// Without a table the answer is true, so an unknown bank is not taken for one that has no protest.
// Otherwise a field of days, or an instruction entry such as ProtestoUteis, counts as reading it.
bool LeProtesto(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  const Leitura* leitura = LeituraDe(banco, familia);
  if (!leitura) return true;
  return std::any_of(leitura->campos.begin(), leitura->campos.end(), [](const Campo& c) {
    return c.papel == Papel::ProtestoDias ||
           (c.papel == Papel::Instrucao && std::string(c.argumento).find("Protesto") != std::string::npos);
  });
}

// Checks the table without reading a line, so faults appear even in rows that no title happens to
// reach. It collects them instead of stopping at the first.
std::vector<std::string> ErrosDaTabela(const Leitura& leitura) {
  std::vector<std::string> erros;
  // A table may declare a record wider than its family's; 0 means the usual 240 or 400.
  const int largura = leitura.largura > 0 ? leitura.largura : Largura(leitura.familia);
  std::map<int, int> codigos, valores;  // by group
  for (size_t i = 0; i < leitura.campos.size(); ++i) {
    const Campo& c = leitura.campos[i];
    const SobrePapel sobre = Sobre(c.papel);
    auto erro = [&](const std::string& o_que) { erros.push_back(Onde(c) + ": " + o_que); };
    const int g = static_cast<int>(sobre.grupo);
    // Counted before the split between rules and fields, so a bank's rule for the kind satisfies
    // the check at the end just as a code column does.
    if (sobre.parte == Parte::Codigo) ++codigos[g];
    if (sobre.parte == Parte::Valor) ++valores[g];
    if (!Condicoes(c.quando)) erro("condição \"" + std::string(c.quando) + "\" malformada");
    if (EhRegra(c)) {
      const std::string regra = c.argumento;
      // A rule can fix a kind or a date and nothing else. Instructions are left out, although
      // Tipos knows their names, since Instrucao1 takes their days from an entry or from the line.
      const bool ok = sobre.parte == Parte::Codigo   ? sobre.grupo != Grupo::Instrucao && Tipos(sobre.grupo).count(regra)
                      : sobre.parte == Parte::Data   ? regra == "DiaSeguinte" || regra == "Vencimento"
                                                     : false;
      if (!ok) erro("regra do banco \"" + regra + "\" desconhecida");
      continue;
    }
    if (c.ini < 1 || c.fim < c.ini || c.fim > largura) {
      erro("colunas fora do registro");
      // The checks below rely on a sensible width, so a row with bad columns goes no further.
      continue;
    }
    const std::string arg = c.argumento;
    switch (sobre.parte) {
      case Parte::Codigo: {
        std::string e;
        for (const Significado& s : Significados(c, e))
          if (s.diasIni > 0 && s.diasFim > largura) e = "dias fora do registro";
        if (!e.empty()) erro(e);
        break;
      }
      case Parte::Valor: {
        const std::vector<std::string> p = Palavras(c.argumento);
        // Accepts one bare number, or a list of "Kind:n". A bare number inside a longer list is
        // refused, because Casas honours it just when it stands alone.
        if (p.empty() || !std::all_of(p.begin(), p.end(), [&](const std::string& s) {
              return SoDigitos(s) ? p.size() == 1 : Casas(c, s.substr(0, s.find(':'))) >= 0;
            }))
          erro("casas decimais \"" + arg + "\" malformadas");
        break;
      }
      case Parte::Data: {
        const int tam = c.fim - c.ini + 1;
        bool apos;
        const std::string formato = FormatoDeData(arg, apos);
        // The format must fill its field exactly, 6 columns for "ddmmyy" and 8 for "ddmmyyyy",
        // since Data cuts day, month and year by position. The relative forms are compared with
        // the whole argument, so they take no qualifier, and fit fields of whatever width.
        if (!((formato == "ddmmyy" && tam == 6) || (formato == "ddmmyyyy" && tam == 8) || arg == "dias" ||
              arg == "apos"))
          erro("formato de data \"" + arg + "\" que não cabe no campo");
        break;
      }
      // The title's own fields have stricter forms: the due date takes a bare format, without
      // "apos" or a limit, because it is itself the date the others are measured from. A
      // difference of 5 between the columns means six of them.
      case Parte::Proprio: {
        std::string e;
        if (c.papel == Papel::Movimento) MovimentosDo(c, e);
        else if (c.papel == Papel::Especie) Pares(c, e);
        else if (c.papel == Papel::ValorTitulo && !(SoDigitos(arg) && Palavras(c.argumento).size() == 1))
          e = "casas decimais \"" + arg + "\" malformadas";
        else if (c.papel == Papel::Vencimento && !((arg == "ddmmyy" && c.fim - c.ini == 5) ||
                                                   (arg == "ddmmyyyy" && c.fim - c.ini == 7)))
          e = "formato de data \"" + arg + "\" que não cabe no campo";
        if (!e.empty()) erro(e);
        break;
      }
      // Days, texts and documents take no argument, except the "zeros" of the document number; a
      // leftover argument would be silently ignored when reading.
      default:
        if (!arg.empty() && !(c.papel == Papel::NumeroDocumento && arg == "zeros"))
          erro("argumento \"" + arg + "\" sem uso");
    }
    // Two rows that hold at the same time never share a column.
    for (size_t j = 0; j < i; ++j) {
      const Campo& o = leitura.campos[j];
      if (EhRegra(o) || o.registro.coluna != c.registro.coluna || o.registro.valor != c.registro.valor) continue;
      // Conditional rows may share columns because their conditions can exclude one another, which
      // is not worked out here; so the test covers pairs where both hold unconditionally.
      if (*c.quando || *o.quando) continue;
      // One code for the three discounts: the manual gives their kind once ("Tipo de desconto").
      if (sobre.parte == Parte::Codigo && Sobre(o.papel).parte == Parte::Codigo && DeDesconto(sobre.grupo) &&
          DeDesconto(Sobre(o.papel).grupo))
        continue;
      // Two ranges overlap when each begins no later than the other ends: 159-160 and 160-165
      // share column 160, while 159-160 and 161-165 do not.
      if (c.ini <= o.fim && o.ini <= c.fim) erro("colunas de " + Onde(o) + " também");
    }
  }
  // An amount whose kind nothing states could not be interpreted by TipoEValor. The rebate is
  // exempt because it has no kind, and the title's value is not counted as it belongs to the
  // title's own fields.
  for (const auto& [g, n] : valores)
    if (g != static_cast<int>(Grupo::Abatimento) && codigos[g] == 0)
      erros.push_back("valor sem código nem regra do banco para o tipo (grupo " + std::to_string(g) + ")");
  return erros;
}

// The reader lives for this one expression; the result is moved out of it, so nothing returned
// depends on the lines or the table.
Lida LeCobranca(const Leitura& leitura, const std::vector<std::string>& linhas, const BaseDoTitulo& base) {
  return Leitor(leitura, linhas, base).Le();
}

// --- Pictures -------------------------------------------------------------------------------------

namespace {

std::vector<Figuras>& FigurasRegistradas() {
  static std::vector<Figuras> r;
  return r;
}

// The columns of a picture, "1-3 4-7 9"; nullopt where one is malformed.
std::optional<std::vector<std::pair<int, int>>> ColunasDaFigura(const char* numericos) {
  // The columns keep the order in which they were written, which ErrosDasFiguras relies on to find
  // overlaps. An empty text gives an empty list, not nullopt.
  std::vector<std::pair<int, int>> r;
  for (const std::string& p : Palavras(numericos)) {
    const auto cols = Colunas(p);
    if (!cols) return std::nullopt;
    r.push_back(*cols);
  }
  return r;
}

// Whether the line `i` of `n` is the record `r`: a file's first and last lines by their place, a
// batch's header and trailer and a CNAB 240 segment by their columns (a segment is a detail, "3"
// at column 8), a CNAB 400 record by its first column between the file's header and trailer.
bool EDoRegistro(Registro r, const std::string& l, size_t i, size_t n, bool c240) {
  // Column 0 marks a record known by its place: 'C' is the first line and another value the last.
  if (r.coluna == 0) return r.valor == 'C' ? i == 0 : i + 1 == n;
  // The first and last lines can match by place alone, so a header that happens to start with a
  // detail's character is not taken for one.
  if (i == 0 || i + 1 == n) return false;
  if (static_cast<int>(l.size()) < r.coluna) return false;
  // Batch headers and trailers also have a column 14, and without this test a letter there would
  // pass for a segment.
  if (c240 && r.coluna == 14 && l[7] != '3') return false;
  return l[r.coluna - 1] == r.valor || (r.outro != 0 && l[r.coluna - 1] == r.outro);
}

std::string NomeDaFigura(Registro r) {
  if (r.coluna == 0) return r.valor == 'C' ? "header" : "trailer";
  if (r.coluna == 8) return r.valor == '1' ? "header de lote" : r.valor == '5' ? "trailer de lote" : "registro";
  return NomeDoRegistro(r);
}

bool CondicoesValem(const char* quando, const std::string& l) {
  // A malformed condition fails here, whereas Campo1 reads one as no condition at all. An empty
  // text still holds for any line.
  const auto condicoes = Condicoes(quando);
  return condicoes && std::all_of(condicoes->begin(), condicoes->end(), [&l](const Condicao& k) { return Vale(k, l); });
}

}  // namespace

bool RegistraFiguras(std::initializer_list<Figuras> figuras) {
  for (const Figuras& f : figuras) FigurasRegistradas().push_back(f);
  return true;
}

const std::vector<Figuras>& TodasAsFiguras() { return FigurasRegistradas(); }

const Figuras* FigurasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia) {
  for (const Figuras& f : FigurasRegistradas())
    if (f.familia == familia && std::find(f.bancos.begin(), f.bancos.end(), banco) != f.bancos.end()) return &f;
  return nullptr;
}

// Checks the lines of one title or file against the bank's pictures: numeric columns hold digits,
// each line has a picture, and follow-up records come after a movement that admits them. Without
// pictures for the bank the list is empty, which means unchecked, not correct.
std::vector<std::string> ErrosDasFiguras(TZuvoTipoCobranca banco, const Leitura& leitura,
                                         const std::vector<std::string>& linhas) {
  std::vector<std::string> erros;
  const Figuras* figuras = FigurasDe(banco, leitura.familia);
  if (!figuras) return erros;
  const bool c240 = leitura.familia == TZuvoLayoutRemessa::c240;
  const Campo* movimento = nullptr;
  for (const Campo& c : leitura.campos)
    if (c.papel == Papel::Movimento) movimento = &c;
  // Carried from line to line, since a follow-up record is judged by the movement last seen above
  // it. It stays empty until the first movement is found.
  std::string movimentoDoTitulo;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const std::string& l = linhas[i];
    const std::string linha = "linha " + std::to_string(i + 1);
    // Updated before the follow-up check of the same line, so a record that carries its own
    // movement code is judged by that one.
    if (movimento && EDoRegistro(movimento->registro, l, i, linhas.size(), c240) &&
        CondicoesValem(movimento->quando, l) && static_cast<int>(l.size()) >= movimento->fim)
      movimentoDoTitulo = l.substr(movimento->ini - 1, movimento->fim - movimento->ini + 1);
    bool nomeado = false;
    for (const Figura& f : figuras->registros) {
      // The search does not stop at the first match: a line may fit several pictures under
      // different conditions, and its columns are checked for each.
      if (!EDoRegistro(f.registro, l, i, linhas.size(), c240) || !CondicoesValem(f.quando, l)) continue;
      nomeado = true;
      // A malformed column list is treated as empty here; the overload that checks the pictures
      // themselves reports it.
      for (const auto& [ini, fim] : ColunasDaFigura(f.numericos).value_or(std::vector<std::pair<int, int>>{})) {
        if (static_cast<int>(l.size()) < fim) {
          erros.push_back(linha + " (" + NomeDaFigura(f.registro) + "): colunas " + std::to_string(ini) + "-" +
                          std::to_string(fim) + " além do registro");
          continue;
        }
        const std::string campo = l.substr(ini - 1, fim - ini + 1);
        // Blanks fail too: a numeric column with nothing to say must be filled with zeros to pass.
        if (!SoDigitos(campo))
          erros.push_back(linha + " (" + NomeDaFigura(f.registro) + "): colunas numéricas " + std::to_string(ini) +
                          "-" + std::to_string(fim) + " com \"" + campo + "\"");
      }
    }
    if (!nomeado) erros.push_back(linha + ": registro que as figuras da tabela não nomeiam: \"" + l.substr(0, 20) + "…\"");
    for (const Seguimento& s : figuras->seguimentos) {
      if (!EDoRegistro(s.registro, l, i, linhas.size(), c240)) continue;
      // With "01 31" allowed, a record that follows movement "02" is an error, and so is one with
      // no movement before it, because the empty text is not in the list.
      const std::vector<std::string> permitidos = Palavras(s.movimentos);
      if (std::find(permitidos.begin(), permitidos.end(), movimentoDoTitulo) == permitidos.end())
        erros.push_back(linha + ": " + NomeDaFigura(s.registro) + " depois do movimento " + movimentoDoTitulo +
                        ", que o manual só aceita depois de " + s.movimentos);
    }
  }
  return erros;
}

// Checks the pictures on their own, without lines: conditions, column lists and follow-up entries
// that would otherwise fail or be skipped quietly during reading.
std::vector<std::string> ErrosDasFiguras(const Figuras& figuras) {
  std::vector<std::string> erros;
  for (const Figura& f : figuras.registros) {
    const std::string onde = NomeDaFigura(f.registro) + ": ";
    if (!Condicoes(f.quando)) erros.push_back(onde + "condição \"" + std::string(f.quando) + "\" malformada");
    const auto colunas = ColunasDaFigura(f.numericos);
    if (!colunas) {
      erros.push_back(onde + "colunas \"" + std::string(f.numericos) + "\" malformadas");
      continue;
    }
    int anterior = 0;
    // A record wider than its family's (Pefisa's 710, a detail carrying an invoice key) is
    // numbered beyond it: a column past a record's end fails where a line is read.
    for (const auto& [ini, fim] : *colunas) {
      // Comparing each start with the previous end finds both faults at once: "1-3 3-5" overlaps
      // at 3, and "4-7 1-3" is out of order at 1. "1-3 4-7" passes.
      if (ini <= anterior) erros.push_back(onde + "colunas fora de ordem ou sobrepostas em " + std::to_string(ini));
      anterior = fim;
    }
  }
  // A follow-up entry with no movements would reject its record after whatever code came before.
  for (const Seguimento& s : figuras.seguimentos)
    if (Palavras(s.movimentos).empty()) erros.push_back(NomeDaFigura(s.registro) + ": seguimento sem movimentos");
  return erros;
}

// Rows for a record with no code columns for interest and discount: the 0-0 rules supply their
// kinds, and interest runs from the day after the due date. Amounts have 13 columns with 2
// decimals, so "0000000000150" in 161-173 is 1.50 a day, while zeros mean no interest because the
// kind comes from a rule.
std::vector<Campo> CobrancaBradesco400() {
  constexpr Registro detalhe = Tipo('1');
  return {
      {detalhe, 0, 0, Papel::JurosCodigo, "ValorDia"},
      {detalhe, 0, 0, Papel::JurosData, "DiaSeguinte"},
      {detalhe, 161, 173, Papel::JurosValor, "2"},
      {detalhe, 0, 0, Papel::DescontoCodigo, "ValorAteData"},
      {detalhe, 174, 179, Papel::DescontoData, "ddmmyy"},
      {detalhe, 180, 192, Papel::DescontoValor, "2"},
      {detalhe, 206, 218, Papel::AbatimentoValor, "2"},
  };
}

// Joins shared groups of rows with a bank's own. The order of the parts is kept and matters for
// messages, which the reader appends in row order.
std::vector<Campo> Junta(std::initializer_list<std::vector<Campo>> partes) {
  std::vector<Campo> r;
  for (const std::vector<Campo>& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

}  // namespace tavro::teste
