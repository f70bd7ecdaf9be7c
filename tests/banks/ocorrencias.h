#pragma once
// The bank's answers as its manual lists them: per layout and family, the table of return
// occurrences (código de movimento retorno, identificação da ocorrência) typed row by row from
// the bank's manual, apart from the layout's own table, so that the contract
// (contrato_ocorrencias_test.cpp) holds the layout's table to it: a row missing, one too many, two
// rows swapped or a payment read as anything else fail.
//
// Adding a table (one file per group of layouts, ocorrencias_<group>.cpp, beside the group's
// leitura_<group>.cpp):
//   1. Open the bank's manual (../shared/manuals/) at the return's occurrence table of the family.
//      Where no manual is kept, the layout's Part is the source: say so in `manual`.
//   2. One row per code the table lists, in its order: the code as the return writes it, what it
//      means (Sentido) and the manual's words for it, without the code ("Liquidação", not
//      "06-Liquidação"). Words are compared without regard to case, accents and blanks.
//   3. Register the table for every layout that reads the family with it.
//   4. A layout and family held to no table states why, with RegistraSemTabela in the same file.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/enums.h"

namespace tavro::teste {

// What a code tells the host.
enum class Sentido {
  Pago,       // a settlement: the payer paid (field 4, the credit date field 15), marked paid
  Confirma,   // the bank took an instruction or the entry: a kind that names it, never paid
  Rejeita,    // the bank refused the entry, an instruction or a change of data
  Outra,      // any other event (a tariff, a notary's step, a payer's claim): never paid
};

struct LinhaOcorrencia {
  const char* codigo;
  Sentido sentido;
  const char* palavras;
};

struct Ocorrencias {
  std::vector<TZuvoTipoCobranca> bancos;  // the layouts that read the family with this table
  TZuvoLayoutRemessa familia;
  const char* manual;  // the file and the table typed ("ailos-cecred-cnab240.txt, C044")
  std::vector<LinhaOcorrencia> linhas;
};

// Registers tables; a group's file calls it from a namespace-scope initializer. Answers true.
bool RegistraOcorrencias(std::initializer_list<Ocorrencias> tabelas);
const std::vector<Ocorrencias>& TodasAsOcorrencias();
const Ocorrencias* OcorrenciasDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);

// A layout and family held to no table typed from a manual, and why (it reads no return of the
// family, its bank answers every instruction with one code ...).
struct SemTabela {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
  const char* porque;
};
bool RegistraSemTabela(std::initializer_list<SemTabela> leiautes);
const SemTabela* SemTabelaDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa familia);

// The kinds by which the bank refuses what the remittance asked: the title's entry, an
// instruction, a change of its data, a negative listing.
bool Rejeicao(TZuvoTipoOcorrencia tipo);

// Words as the contract compares them: the code and the separator in front of them left out
// ("06-", "06 – "), upper-cased, without accents, blanks and dashes of any width one blank.
std::u16string PalavrasComparadas(std::u16string_view texto);

}  // namespace tavro::teste
