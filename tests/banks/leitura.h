#pragma once
// A remittance read back as a bank reads it: per layout and family, a small table typed from the
// bank's manual says in which record and columns each value of a title's charge stands, and what
// its codes mean. The generated contract (contrato_cobranca_test.cpp) reads every remittance it
// writes with the layout's table and holds the result equal to what the title asks.
//
// Adding a layout (one file per group of layouts, e.g. leitura_bb.cpp, so that helpers typing
// different groups never touch the same lines):
//   1. Open the bank's manual (../shared/manuals/) at the remittance's detail records. Where no
//      manual is kept, the layout's Part is the source; say so in the table's `manual`.
//   2. Write one row per field that carries a value of the charge: the record (`P`, `Q`, `R`, `S`,
//      `Y` for the CNAB 240 segments, by column 14; `Tipo('1')`, `Tipo('7')`... for CNAB 400
//      records, by column 1), its first and last column as the manual prints them, its role
//      (Papel) and the role's argument, below. A role the record has no column for is written
//      with columns 0 and 0 and the bank's own rule as argument ("DiaSeguinte": the interest or
//      fine runs from the day after the due date; "Vencimento": a discount runs to the due date;
//      a kind's name: the only kind the field takes). A role left out means the record cannot
//      carry it: the remittance must refuse a title that has it.
//   3. Codes are the manual's, as "code=Kind" pairs separated by blanks ("1=ValorDia 2=TaxaMensal
//      3=Nenhum"); a blank field is `branco`. A code the table does not list fails the reading:
//      list every code the manual gives a meaning, and no other. Where the bank gives its code no
//      meaning of none ("0" an amount, "1" a rate), the code only says its field's unit, and
//      beside a zero amount announces nothing. An optional numeric field left blank (an amount,
//      a date, days) carries nothing.
//   4. Register the table for every layout that writes that record (a layout that inherits the
//      record from another).
//   5. A comment on a row may name the manual's field ("C018 Código do Juros de Mora"); never a
//      width or a position: the row already says them.
//
// Arguments by role:
//   ...Codigo      the codes and their kinds. Juros: ValorDia TaxaMensal TaxaDiaria ValorMensal
//                  Nenhum. Desconto: ValorAteData PercentualAteData ValorDiaCorrido ValorDiaUtil
//                  PercentualDiaCorrido PercentualDiaUtil Cancelamento Nenhum (the discounts'
//                  code rows may share the one column a manual gives the three). Multa: Valor
//                  Percentual Nenhuma. Protesto and Negativacao: Corridos Uteis Nenhum. Baixa:
//                  Baixar Nenhum.
//   ...Valor       the decimals ("2"), or the decimals per kind ("Valor:2 Percentual:5").
//   ...Data        "ddmmyy" or "ddmmyyyy" (zeros: no date), "dias" (days after the due date), or
//                  "apos" (the charge runs once that many days after the due date have passed: 00 is
//                  the day after the due date); "ddmmyyyy apos" where the manual charges from the
//                  day after the date written ("a multa passa a incidir após a data informada").
//                  A bound the manual puts on the date written follows: " >vencimento" (a date
//                  "maior que o vencimento": the due date itself is rejected) or " >=vencimento";
//                  a record carrying a date out of it fails the reading ("ddmmyyyy >vencimento").
//   ...Dias        nothing: the digits are the days.
//   Instrucao      an instruction field whose code says what the record asks, and where its days
//                  are: "06=ProtestoCorridos@159-160 18=Baixar@159-160 00=Nenhum"; a code with its
//                  own term takes it after a colon ("03=ProtestoUteis:3"). Meanings:
//                  ProtestoCorridos ProtestoUteis NegativacaoCorridos NegativacaoUteis Baixar
//                  Nenhum.
//   AvalistaNome, Mensagem, NumeroDocumento   nothing (free text; a Mensagem row is the next line
//                  of the title's message, in the order of the rows); a NumeroDocumento the manual
//                  makes a zero-filled number takes "zeros" (its leading zeros are the field's).
//   AvalistaDocumento                          nothing (digits, leading zeros dropped).
//   Movimento      the bank's whole movement table (código de movimento, identificação da
//                  ocorrência) as "code=Kind" pairs, the kind a TZuvoTipoOcorrencia remittance
//                  instruction without its "toRemessa" ("01=Registrar 02=Baixar 04=ConcederAbatimento"):
//                  every code of the manual's table: a code no kind of the component names (which
//                  a host therefore cannot ask) as "code=-". A code the layout takes under two
//                  kinds lists both: "18=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa"
//                  (without the blank). A kind whose datum no field of a title holds (the
//                  beneficiaries of a credit split, the payer's claim) is listed all the same: the
//                  layout refuses it naming that datum, never as an instruction it does not take.
//   Vencimento     the due date: "ddmmyy" or "ddmmyyyy".
//   ValorTitulo    the title's value: the decimals ("2").
//   Especie        the bank's whole table of kinds of document as "code=ABBREVIATION" pairs
//                  ("01=DM 02=NP 99=OU"), every kind the manual lists; the abbreviation is the
//                  manual's, or one of the component where the manual gives none.
// A row may hold only when the same record says so (`quando`): "088=A", "374-377=CNPJ",
// "335-349=#" (digits only) or "335-349!=#", several separated by blanks, all of them holding; a
// condition may give alternatives, "157-158=15|19|24". A bank's rule (columns 0 and 0) with a
// condition holds only where it does.

#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "banks/cobranca.h"
#include "core/enums.h"

namespace tavro::teste {

// A layout and one family it writes, as the contracts go over them.
struct Leiaute {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
};
// "cobItau CNAB 400", for the contracts' messages.
std::string NomeDe(Leiaute l);

// A record of a remittance, known by one column: CNAB 240 segments by column 14 (of the detail
// records, column 8 "3"), CNAB 400 records by column 1. A title's first record of the kind is read.
// A record some beneficiaries' files number otherwise (Caixa SICOB's detail, "1" or "7") is known
// by either.
struct Registro {
  int coluna;
  char valor;
  char outro = 0;
};
inline constexpr Registro P{14, 'P'}, Q{14, 'Q'}, R{14, 'R'}, S{14, 'S'}, Y{14, 'Y'};
inline constexpr Registro Tipo(char tipo) { return {1, tipo}; }
inline constexpr Registro Tipo(char tipo, char outro) { return {1, tipo, outro}; }

enum class Papel {
  JurosCodigo, JurosData, JurosValor,
  DescontoCodigo, DescontoData, DescontoValor,
  Desconto2Codigo, Desconto2Data, Desconto2Valor,
  Desconto3Codigo, Desconto3Data, Desconto3Valor,
  AbatimentoValor,
  MultaCodigo, MultaData, MultaValor,
  ProtestoCodigo, ProtestoDias,
  NegativacaoCodigo, NegativacaoDias,
  BaixaCodigo, BaixaDias,
  Instrucao,
  AvalistaNome, AvalistaDocumento,
  Mensagem,
  NumeroDocumento,
  Movimento,
  Vencimento,
  ValorTitulo,
  Especie,
};

struct Campo {
  Registro registro;
  int ini, fim;  // 1-based, inclusive, as the manual prints them; 0 and 0: the bank's rule
  Papel papel;
  const char* argumento = "";
  const char* quando = "";
};

struct Leitura {
  std::vector<TZuvoTipoCobranca> bancos;  // the layouts that write these records
  TZuvoLayoutRemessa familia;
  const char* manual;  // where the table was typed from
  std::vector<Campo> campos;
  int largura = 0;  // of a record wider than the family's (Pefisa's 710); 0: the family's
};

// The records of a layout's remittance as the manual pictures them, for the contract that a
// record holds only digits where the manual gives a numeric picture (9(n)), whatever the title
// and its instruction, and that after each movement the layout writes only the records its
// manual allows with it.
//
// Typing a layout's pictures (in its group's leitura_<group>.cpp, with RegistraFiguras):
//   1. One Figura per record the layout writes in the family, header and trailers included: the
//      record (Cabecalho and Trailer are a file's first and last lines; a CNAB 240 batch's are
//      CabecalhoLote and TrailerLote, by column 8; segments and CNAB 400 records as in Leitura),
//      and every column the manual gives as numeric ("9(03)", "Num", "N"), as ranges separated by
//      blanks: "1-3 4-7 9-13". A record whose fields differ by a condition (another kind of the
//      same record) takes one Figura per condition (`quando`, as the rows of Leitura).
//   2. A numeric column the manual lets hold blanks where it has nothing (an optional date the
//      manual says "brancos" for) is not numeric for the contract: leave it out and say why in a
//      comment naming the manual's note.
//   3. Where the manual allows a record only after some movement codes ("será considerada erro"
//      after any other), a Seguimento: the record and the movement codes it may follow.
inline constexpr Registro Cabecalho{0, 'C'}, Trailer{0, 'T'};
inline constexpr Registro CabecalhoLote{8, '1'}, TrailerLote{8, '5'};

struct Figura {
  Registro registro;
  const char* numericos;  // the manual's numeric columns, "1-3 4-7 9-13"
  const char* quando = "";
};

// A record the manual allows only after these movement codes ("01 49"), read by the layout's
// Movimento row from the title's record that carries it.
struct Seguimento {
  Registro registro;
  const char* movimentos;
};

struct Figuras {
  std::vector<TZuvoTipoCobranca> bancos;
  TZuvoLayoutRemessa familia;
  const char* manual;
  std::vector<Figura> registros;
  std::vector<Seguimento> seguimentos = {};
};
bool RegistraFiguras(std::initializer_list<Figuras> figuras);
const std::vector<Figuras>& TodasAsFiguras();
const Figuras* FigurasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);

// What a remittance's lines hold against the layout's pictures: a record no picture names, a
// numeric column holding anything but digits, a record after a movement its manual does not
// allow it with. Empty where the layout has no pictures registered. `leitura` gives the movement
// code of each title (its Movimento row).
std::vector<std::string> ErrosDasFiguras(TZuvoTipoCobranca banco, const Leitura& leitura,
                                         const std::vector<std::string>& linhas);
// What is wrong with a table of pictures: malformed columns or conditions, columns outside the
// record.
std::vector<std::string> ErrosDasFiguras(const Figuras& figuras);

// The bank's answers to a layout's instructions, typed from the manual's table of return
// occurrences of the same family: for each instruction the layout's Movimento row lists (by the
// kind's name without "toRemessa"), the code of the occurrence confirming it ("Baixar=10
// ConcederAbatimento=12 AlterarVencimento=14"), and the code of the occurrence rejecting an
// instruction ("32"), with a reason code the rejection carries where the reader reads one ("32:02"
// is code 32 with reason 02; the reason's columns are the reader's). An instruction the bank
// confirms with no occurrence of its own is left out.
struct Respostas {
  std::vector<TZuvoTipoCobranca> bancos;
  TZuvoLayoutRemessa familia;
  const char* manual;
  const char* confirmacoes;
  const char* rejeicao;
};
bool RegistraRespostas(std::initializer_list<Respostas> respostas);
const Respostas* RespostasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);
// "Kind=code" pairs of `confirmacoes`: (instruction, code); a malformed one, or a kind that is no
// instruction, sets `erro`.
std::vector<std::pair<TZuvoTipoOcorrencia, std::string>> Confirmacoes(const Respostas& r, std::string& erro);

// Registers tables; a group's file calls it from a namespace-scope initializer. Answers true.
bool RegistraLeituras(std::initializer_list<Leitura> leituras);
const std::vector<Leitura>& Leituras();
const Leitura* LeituraDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);

// What is wrong with a table: unknown kinds or meanings, malformed arguments, columns outside
// the record or overlapping another row's that holds at the same time, a value without a code.
std::vector<std::string> ErrosDaTabela(const Leitura& leitura);

// The title's charge as the records of a remittance of that one title register it; `erros`
// holds what cannot be read (a code the table does not know, letters in an amount...).
struct Lida {
  Cobranca cobranca;
  std::vector<std::string> erros;
  // What the record asks of the bank (Movimento), the due date and value it registers, and the
  // code of the kind of document: where the table reads them.
  std::optional<std::string> movimento;
  std::optional<TDateTime> vencimento;
  std::optional<Currency> valor;
  std::optional<std::string> especie;
  // The message rows whose condition does not hold in the records written: the field the title's
  // guarantor takes, where the manual shares it with a line.
  int mensagensSemLugar = 0;
};
Lida LeCobranca(const Leitura& leitura, const std::vector<std::string>& linhas, const BaseDoTitulo& base);

// The movement table of a layout's Movimento row, a pair for each kind of each code; empty where
// the table reads none.
std::vector<std::pair<std::string, TZuvoTipoOcorrencia>> Movimentos(const Leitura& leitura);
// Whether the movement code `codigo` stands for `tipo` in the table.
bool MovimentoE(const Leitura& leitura, const std::string& codigo, TZuvoTipoOcorrencia tipo);
// The table of kinds of document of its Especie row, as (code, abbreviation); empty where none.
std::vector<std::pair<std::string, std::string>> Especies(const Leitura& leitura);
// The movement code of each title of a remittance of several titles, in file order: the Movimento
// row's field of every record of its kind.
std::vector<std::string> MovimentosDoArquivo(const Leitura& leitura, const std::vector<std::string>& linhas);

// How many message lines the table reads.
int MensagensQueCabem(const Leitura& leitura);
// How many lines of a title's message the records read back should carry: with a guarantor, not
// those whose field the guarantor took, which are printed only.
int MensagensQueCabem(const Leitura& leitura, const Lida& lida, bool avalista);

// Whether the layout's records carry a protest's days (a column of them, or an instruction field
// that asks a protest with its days): where they do not, a protest instruction is the instruction
// alone (Cresol's "Pedido de Protesto"), and the days a host gave it are refused. True where the
// layout has no table.
bool LeProtesto(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);

std::string NomeDoRegistro(Registro r);

// FEBRABAN's C021: the codes of the three discounts in the CNAB 240 segments P and R.
inline constexpr const char* kDescontoC021 =
    "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 4=ValorDiaUtil 5=PercentualDiaCorrido "
    "6=PercentualDiaUtil";

// Bradesco's CNAB 400 type 1 record from 161 to 218, kept by the layouts of its family that write
// records of their own: interest the amount a day ("Valor a ser cobrado por Dia de Atraso"), from
// the day after the due date; the discount an amount up to its date; the abatement.
std::vector<Campo> CobrancaBradesco400();

// One table from several lists of rows.
std::vector<Campo> Junta(std::initializer_list<std::vector<Campo>> partes);

}  // namespace tavro::teste
