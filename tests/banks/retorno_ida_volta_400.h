#pragma once
// The bank's CNAB 400 return of the library's own remittance, built from each bank's return
// layout: a table per layout of where the remittance writes a field and where the bank's return
// carries it back, for the tests that hold every layout to the round trip.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banks/retorno_ida_volta.h"
#include "core/enums.h"

namespace tavro::teste {

// Columns `de`-`ate` of the remittance's detail (or header) go to the return's from column `para`.
struct Move {
  int de, ate, para;
};
// A text the bank writes at a column of its return.
struct Literal {
  int col;
  std::string texto;
};

// What a layout's CNAB 400 return carries, and where. Every row starts from the shape most banks
// share: the identification of the detail (columns 1-108: beneficiary, company's own number, nosso
// número, wallet) echoed as the remittance wrote it; the occurrence at 109-110 and its date at
// 111-116, the document number at 117-126, the due date at 147-152 and the value at 153-165 (moved
// from 111-120, 121-126 and 127-139 of the remittance), the amount received at 254-266 and the
// credit date at 296-301. A row states what its bank's return layout does otherwise.
struct Retorno400Leiaute {
  std::vector<TZuvoTipoCobranca> tipos;
  std::vector<Move> detalhe;       // beside the shared moves
  std::vector<Literal> literais;   // written after the moves
  std::vector<Literal> cabecalho;  // the remittance's header is answered as sent, marked as a return
  const char* liquidacao;          // the bank's code for a settlement
  const char* porQue;              // when set: the layout is not held to the round trip, and why
  // The return carries the bank's whole nosso número (the one printed, field 8, in digits), not
  // the number the host gave: field 1 then differs across issue and return.
  bool nossoNumeroDoBanco = false;
  // The layout writes no CNAB 400 titles by its bank's layout (the remittance is refused); `porQue`
  // says so.
  bool semCnab400 = false;
  // The document number as the return answers it, where the remittance writes it otherwise than
  // the host gave it.
  const char* documento = "NF-4321";
  // Still to be mended or settled with the bank: `porQue` holds what the round trip finds.
  bool pendente = false;
  // The bank's return layout carries no credit date of the title (field 15 stays empty).
  bool semDataCredito = false;
  // The barcode is built from data the return does not carry: field 5 is empty after the return.
  bool semCodigoDeBarras = false;
  // The bank's return carries no wallet: field 9 is empty after the return.
  bool semCarteira = false;
  // Where the return carries the occurrence code (`liquidacao` for a settlement).
  int colunaOcorrencia = 109;

  Retorno400Leiaute(std::vector<TZuvoTipoCobranca> t, std::vector<Move> d = {}, std::vector<Literal> l = {},
                    std::vector<Literal> c = {}, const char* liq = "06", const char* pq = nullptr)
      : tipos(std::move(t)), detalhe(std::move(d)), literais(std::move(l)), cabecalho(std::move(c)),
        liquidacao(liq), porQue(pq) {}
  Retorno400Leiaute& DoBanco() {
    nossoNumeroDoBanco = true;
    return *this;
  }
  Retorno400Leiaute& Documento(const char* comoVolta) {
    documento = comoVolta;
    return *this;
  }
  Retorno400Leiaute& SemCodigoDeBarras() {
    semCodigoDeBarras = true;
    return *this;
  }
  Retorno400Leiaute& Ocorrencia(int coluna) {
    colunaOcorrencia = coluna;
    return *this;
  }
  Retorno400Leiaute& SemCarteira() {
    semCarteira = true;
    return *this;
  }
  Retorno400Leiaute& SemDataCredito() {
    semDataCredito = true;
    return *this;
  }
  Retorno400Leiaute& Pendente(const char* achado) {
    pendente = true;
    porQue = achado;
    return *this;
  }
  Retorno400Leiaute& SemCnab400() {
    semCnab400 = true;
    return *this;
  }
};

// Written where the bank's return gives the beneficiary's kind of inscription ("01" a CPF, "02" a
// CNPJ) and its document in 14 digits: those of the beneficiary that issued the title.
inline constexpr const char* kInscricaoCedente = "\x01";
// Written where a bank's return gives the occurrence at columns of its own: the layout's code of
// the answer built (`liquidacao`).
inline constexpr const char* kOcorrencia = "\x02";

inline std::string InscricaoCedente() {
  const TZuvoCedente& c = Initialize().Boleto->Cedente();
  const std::string documento = ToUtf8(OnlyNumber(c.CNPJCPF()));
  return (c.TipoInscricao() == TZuvoPessoa::pFisica ? "01" : "02") + std::string(14 - documento.size(), '0') + documento;
}

// The remittance a layout that names its files itself (Inter ignores the host's name) wrote into
// `pasta`: the one file there.
inline std::string ArquivoDaPasta(const std::string& pasta) {
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    std::ifstream in(entrada.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  return {};
}

// The return of `remessa` (the library's own CNAB 400 file) as the bank of `leiaute` answers it:
// each title paid on 10/04/2024, credited on 12/04/2024, R$ 123,45 received.
inline std::string Retorno400(const std::string& remessa, const Retorno400Leiaute& leiaute) {
  std::vector<std::string> linhas = Linhas(remessa);
  if (linhas.size() < 2) return {};
  std::string retorno;
  // A return header is 400 wide, whatever the bank's remittance header is.
  std::string cab = linhas.front();
  cab.resize(400, ' ');
  Poe(cab, 2, "2RETORNO");
  for (const Literal& l : leiaute.cabecalho) Poe(cab, l.col, l.texto);
  retorno += cab + "\r\n";
  size_t seq = 1;
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    // A detail that carries more after its 400 columns (an invoice key) is answered for its 400.
    const std::string r = linhas[i].substr(0, 400);
    // Message and other optional records are not answered.
    if (r.size() != 400 || r[0] == '2' || r[0] == '3' || r[0] == '4' || r[0] == '5') continue;
    std::string d(400, ' ');
    Poe(d, 1, De(r, 1, 108));
    Poe(d, 153, std::string(140, '0'));
    Poe(d, 176, std::string(kTarifa).substr(3));
    Poe(d, leiaute.colunaOcorrencia, leiaute.liquidacao);
    Poe(d, 111, "100424");
    Poe(d, 117, De(r, 111, 120));
    Poe(d, 147, De(r, 121, 126));
    Poe(d, 153, De(r, 127, 139));
    Poe(d, 254, std::string(kPago).substr(3));
    Poe(d, 296, "120424");
    for (const Move& m : leiaute.detalhe) Poe(d, m.para, De(r, m.de, m.ate));
    for (const Literal& l : leiaute.literais)
      Poe(d, l.col,
          l.texto == kInscricaoCedente ? InscricaoCedente()
          : l.texto == kOcorrencia     ? std::string(leiaute.liquidacao)
                                       : std::string(l.texto));
    const std::string s = std::to_string(++seq);
    Poe(d, 395, std::string(6 - s.size(), '0') + s);
    retorno += d + "\r\n";
  }
  std::string trailer(400, ' ');
  Poe(trailer, 1, "9201");
  Poe(trailer, 5, De(cab, 77, 79));
  const std::string s = std::to_string(++seq);
  Poe(trailer, 395, std::string(6 - s.size(), '0') + s);
  retorno += trailer + "\r\n";
  return retorno;
}

using T400 = TZuvoTipoCobranca;

// Each layout's return, from its bank's CNAB 400 return layout.
inline const std::vector<Retorno400Leiaute>& Retornos400() {
  static const std::vector<Retorno400Leiaute> k = [] {
    std::vector<Retorno400Leiaute> v;
    // The return detail opens with the beneficiary's document, where the remittance carries the
    // payer's debit account.
    v.push_back({{T400::cobBradesco}, {}, {{1, "1"}, {2, kInscricaoCedente}}});
    // Bradesco's return, of bank 237, for a remittance whose header names no bank and whose details
    // leave the wallet, agency and account (21-37) as zeros.
    v.push_back({{T400::cobBancoAthenaBradesco},
                 {},
                 {{1, "1"}, {2, kInscricaoCedente}, {21, "00010123400123456"}},
                 {{77, "237"}}});
    // Type 7 details echo the remittance's identification; the credit date is at 176-181. The
    // header carries the agreement of seven digits at 150-156 (the remittance's at 130-136).
    v.push_back({{T400::cobBancoDoBrasil, T400::cobBancoDoBrasilAPI, T400::cobBancoDoBrasilWS, T400::cobPenseBankAPI},
                 {},
                 {{176, "120424"}},
                 {{130, "       "}, {150, "1234567"}}});
    // The shared shape, the detail's identification echoed as sent.
    v.push_back({{T400::cobBancoDoNordeste, T400::cobUniprime, T400::cobBancoCresolSCRS, T400::cobUnicredSC,
                  T400::cobBancoAlfa, T400::cobBancoCresol, T400::cobMoneyPlus, T400::cobUniprimeNortePR}});
    // The wallet is answered at 83-85, one column before the remittance's 84-86.
    v.push_back({{T400::cobItau}, {{84, 86, 83}}});
    // The wallet at 14; the nosso número, from 48, is the bank's whole number as printed; the credit
    // date at 329-336, as yyyymmdd.
    v.push_back(Retorno400Leiaute({T400::cobSicred}, {}, {{14, "1"}, {296, "000000"}, {329, "20240412"}}).DoBanco());
    // The wallet at 86-88; the credit date at 176-181.
    v.push_back({{T400::cobBancoob}, {}, {{86, "001"}, {176, "120424"}}});
    // Type 7 details; the credit date at 176-181 and the net credit at 306-318.
    v.push_back(
        Retorno400Leiaute({T400::cobBancoCECRED}, {}, {{176, "120424"}, {306, "0000000012098"}}));
    // The account at 22-29 and 384, its digit at 385; the nosso número at 63-69, the wallet at 108.
    v.push_back({{T400::cobSantander}, {}, {{22, "00001234"}, {384, "56"}, {108, "1"}}});
    // Santander's shape, with the nosso número (written at 74-85) answered at 95-106.
    v.push_back({{T400::cobBancoSofisaSantander}, {{74, 85, 95}}, {{22, "00001234"}, {384, "56"}}});
    // Itaú's shape: the nosso número's last eight digits (written at 74-86) at 63-70, the wallet at
    // 83-85.
    v.push_back({{T400::cobBancoSofisaItau}, {{79, 86, 63}}, {{71, "000000000000"}, {83, "109"}}});
    // The credit date at 294-299; 21 is the settlement (06 is "Uso da Empresa Alterado").
    v.push_back(Retorno400Leiaute({T400::cobCaixaEconomica}, {}, {{294, "120424  "}}, {}, "21"));
    // The document number is answered at 38-62, where the remittance wrote it, the wallet at 83-85,
    // the credit date at 386-391.
    v.push_back({{T400::cobBancoPine, T400::cobDaycoval, T400::cobBancoOriginal, T400::cobBancoC6},
                 {},
                 {{83, "001"}, {296, "000000"}, {386, "120424"}}});
    v.push_back({{T400::cobBancoIndustrialBrasil}, {}, {{83, "110"}, {296, "000000"}, {386, "120424"}}});
    // Fibra answers the occurrence at 90-91.
    v.push_back({{T400::cobBancoFibra}, {}, {{83, "110"}, {90, "06"}, {296, "000000"}, {386, "120424"}}});
    // The remittance sends no nosso número (zeros at 63-73: the bank numbers the title), so the
    // return's 63-71 carries the bank's number.
    v.push_back(Retorno400Leiaute({T400::cobBancoRendimento}, {}, {}, {}, "06",
                                  "the remittance sends no nosso número (zeros at 63-73); the return's 63-71 carries "
                                  "the bank's own"));
    // The return's 63-72 carries Pine's own number; the Bradesco nosso número the host issued comes
    // back at 95-105, as the correspondent's number, which no field of the title's data answers.
    v.push_back(Retorno400Leiaute({T400::cobBancoPineBradesco}, {}, {}, {}, "06",
                                  "the return's 63-72 carries Pine's own number; the host's (Bradesco) number comes "
                                  "back at 95-105 as the correspondent's, which the title's data do not answer"));
    // The credit date is the occurrence date, 111-116. Banestes' header carries the account and its
    // digit at 27-37 as the remittance wrote them; the detail's 2-17 the beneficiary's document, a
    // number right-aligned (the remittance writes a CPF from column 4).
    v.push_back({{T400::cobBanese, T400::cobBanestes}, {}, {{2, kInscricaoCedente}, {111, "120424"}}});
    // The nosso número at 71-80 (written with its digit at 68-82); the agency at 26-29, the account
    // at 30-41 and its digit at 42.
    v.push_back({{T400::cobUnicredRS},
                 {{72, 81, 71}},
                 {{1, "1"}, {2, kInscricaoCedente}, {18, "0000001"}, {25, "01234000000012345"}, {42, "6"}}});
    // The company code at 108-121 of the header; the agency at 18-21, the account at 23-30 and its
    // digit at 31; the nosso número, 46-62, is the bank's whole number with its digit (written at
    // 193-203); the credit date at 176-181, the net credit at 306-318.
    v.push_back(Retorno400Leiaute({T400::cobUnicredES},
                                  {{193, 203, 52}},
                                  {{1, "1"},
                                   {2, kInscricaoCedente},
                                   {18, "1234 000123456"},
                                   {46, "000000"},
                                   {176, "120424"},
                                   {306, "0000000012098"}},
                                  {{108, "00000000123456"}})
                    .SemCarteira()
                    .DoBanco());
    // The company code at 27-40 of the header, the beneficiary code zero-filled.
    v.push_back({{T400::cobBancoSafra}, {}, {}, {{27, "00000000123456"}}});
    // The header carries the agency at 28-31, the account at 38-42 and its digit at 43-44, the
    // beneficiary code at 109-119; the detail the nosso número as printed at 127-137. No credit
    // date of the title (the header's 120-125 is the file's).
    v.push_back(Retorno400Leiaute({T400::cobHSBC},
                                  {{63, 73, 127}},
                                  {},
                                  {{27, " 1234      123456 "}, {101, "        00000123456"}})
                    .SemDataCredito()
                    .DoBanco());
    // Its own shape: "RETORNO" at 3-9 and the date at 95-102 of the header; the bank's nosso número
    // (as printed) at 71-82, the document number at 129-140, the occurrence date at 111-118, the
    // due date at 149-156, the value at 157-169, the amount received at 258-270, the credit date
    // at 300-307; no wallet.
    v.push_back(Retorno400Leiaute({T400::cobBRB},
                                  {{210, 221, 71}, {123, 134, 129}, {188, 195, 149}, {197, 209, 157}},
                                  {{1, "1"}, {111, "10042024"}, {254, "0000"}, {258, "0000000012345"},
                                   {284, "0000000000000"}, {296, "0000"}, {300, "12042024"}},
                                  {{1, "02RETORNO"}, {77, "070"}, {95, "12042024"}})
                    .SemCarteira()
                    .DoBanco());
    // The default return: the company code at 27-46 of the header, whose 380-385 carry the file's
    // credit date; in the detail the wallet at 22-24, the agency at 26-29, the account at 30-39 and
    // its digit at 40 (the nosso número stays at 71-76, inside the 63-77 the remittance wrote).
    v.push_back({{T400::cobBancoMercantil},
                 {},
                 {{1, "1"}, {2, kInscricaoCedente}, {18, "0000001 12340000012345"}, {40, "6"}},
                 {{27, "00000000000000123456"}, {380, "120424"}}});
    // The nosso número comes back with its two check digits, as printed, at 63-72; no wallet.
    v.push_back(Retorno400Leiaute({T400::cobBanrisul}).SemCarteira().DoBanco());
    v.push_back(Retorno400Leiaute({T400::cobCaixaSicob}, {}, {}, {}, "06",
                                  "the title's wallet (code 11) sends no nosso número (zeros at 63-73): the bank "
                                  "numbers the title, and its return's 63-73 carry the bank's number"));
    v.push_back(Retorno400Leiaute({T400::cobBancoInter}, {}, {}, {}, "06",
                                  "the remittance sends no nosso número (zeros at 90-100): the bank numbers the "
                                  "title, and its return's 71-81 carry the bank's number"));
    // Its own shape: the nosso número as printed at 60-70, the credit date at 81-88 (ddmmyyyy), the
    // occurrence at 110-111 and its date at 112-119, the document number at 120-129, the due date at
    // 146-153, the value at 154-166, the amount received at 253-265; the wallet at 108-109, as the
    // remittance wrote it. The remittance zero-fills the document number, which comes back so.
    v.push_back(Retorno400Leiaute({T400::cobBS2},
                                  {{108, 109, 108}, {112, 121, 120}, {122, 129, 146}, {130, 142, 154}},
                                  {{81, "12042024"}, {110, kOcorrencia}, {112, "10042024"}, {253, "0000000012345"}})
                    .Documento("000NF-4321"));
    // The beneficiary code at 27-36 of the header; the wallet at 99-100 and the occurrence at 101-102.
    // The remittance writes the document number zero-filled at 78-87, the due date at 88-93 and the
    // value at 94-106; the return carries them at the shared columns.
    v.push_back(Retorno400Leiaute({T400::cobBancoVotorantim},
                                  {{78, 87, 117}, {88, 93, 147}, {94, 106, 153}},
                                  {{99, "01"}, {101, kOcorrencia}},
                                  {{27, "0000123456"}})
                    .Documento("000NF-4321"));
    // The default return's shape: the wallet at 22-24, the nosso número at 71-80 (written at 64-73);
    // the header's 39-50 carry the beneficiary code.
    v.push_back({{T400::cobBancoPefisa}, {{64, 73, 71}}, {{22, "001"}}, {{39, "000000123456"}}});
    // Bank 756's return: the agency, account and their digits at 101-113 of the header, the
    // beneficiary's document in the detail, the wallet at 108 (the nosso número stays at 76-81). The
    // barcode carries the year of the title's document date, which the return does not.
    v.push_back(Retorno400Leiaute({T400::cobBradescoSICOOB},
                                  {},
                                  {{1, "1"}, {2, kInscricaoCedente}, {108, "1"}},
                                  {{101, "1234500123456"}})
                    .SemCodigoDeBarras());
    v.push_back(Retorno400Leiaute({T400::cobBancoABCBrasil}, {}, {}, {}, "06",
                                  "reads no CNAB 400 return by its bank's layout (its CNAB 400 files are Santander's "
                                  "shape, bank 033, which the return driver refuses as another bank)"));
    // The beneficiary code is the agency and account, which the header answers at 27-40. The
    // barcode carries the year of the title's document date, which the return does not.
    v.push_back(Retorno400Leiaute({T400::cobSafraBradesco}).SemCodigoDeBarras());
    // An agreement of up to six characters: the nosso número's last six places at 71-76 (inside the
    // 57-76 the remittance wrote), the operation at 77-78 (02, a settlement) and its date at 79-84,
    // the document number at 85-94, the tariff at 166-175 and the credit date at 176-181; no
    // wallet (95-146 are blanks).
    v.push_back(Retorno400Leiaute({T400::cobCrediSIS},
                                  {{111, 120, 85}},
                                  {{79, "100424"}, {95, std::string(52, ' ')}, {166, "0000000247"}, {176, "120424"}},
                                  {}, "02")
                    .Ocorrencia(77)
                    .SemCarteira());
    // Bic's return is Bradesco's file (bank 237, the company code at 27-46): the wallet, agency,
    // account and its digit at 21-37, and the bank's eleven digits at 71-81, the modality's last
    // digit, the beneficiary code and the title's six (written at 64-69).
    v.push_back(Retorno400Leiaute({T400::cobBicBanco},
                                  {{64, 69, 76}},
                                  {{21, "00090123400123456"}, {71, "11234"}},
                                  {{27, "00000000000000001234"}, {77, "237"}}));
    v.push_back(Retorno400Leiaute({T400::cobBancoDaAmazonia}, {}, {}, {}, "06",
                                  "writes no CNAB 400 remittance (its bank's CNAB 400 is a return only)")
                    .SemCnab400());
    v.push_back(Retorno400Leiaute({T400::cobBancoDoBrasilSICOOB}, {}, {}, {}, "06",
                                  "writes CNAB 240 only by its bank's layout")
                    .SemCnab400());
    v.push_back(Retorno400Leiaute({T400::cobCitiBank}, {}, {}, {}, "06", "writes CNAB 240 only by its bank's layout")
                    .SemCnab400());
    v.push_back(Retorno400Leiaute({T400::cobBTGPactual}, {}, {}, {}, "06", "writes CNAB 240 only by its bank's layout")
                    .SemCnab400());
    return v;
  }();
  return k;
}

inline bool TemRetorno400(TZuvoTipoCobranca tipo) {
  for (const Retorno400Leiaute& l : Retornos400())
    for (TZuvoTipoCobranca t : l.tipos)
      if (t == tipo) return true;
  return false;
}

inline Retorno400Leiaute Retorno400De(TZuvoTipoCobranca tipo) {
  for (const Retorno400Leiaute& l : Retornos400())
    for (TZuvoTipoCobranca t : l.tipos)
      if (t == tipo) return l;
  return Retorno400Leiaute({tipo}).Pendente("no row: its return is not built yet");
}

}  // namespace tavro::teste
