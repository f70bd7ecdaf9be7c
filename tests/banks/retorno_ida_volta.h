#pragma once
// The round trip of the library's own remittance through the bank's return, for the tests that
// hold every layout to it: a title issued and sent through the exports, the bank's answer built
// from the remittance at the columns the bank's return layout gives, and the return read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/cedente.h"
#include "core/enums.h"
#include "core/remessa_apoio.h"
#include "support/exports_diretos.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste {

inline std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> linhas;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    linhas.push_back(bytes.substr(ini, fim - ini));
  if (ini < bytes.size()) linhas.push_back(bytes.substr(ini));
  return linhas;
}

// Writes `texto` over `linha` from the 1-based column `ini`.
inline void Poe(std::string& linha, int ini, const std::string& texto) { linha.replace(ini - 1, texto.size(), texto); }
inline std::string De(const std::string& linha, int ini, int fim) { return linha.substr(ini - 1, fim - ini + 1); }

inline constexpr const char* kPago = "0000000000012345";     // R$ 123,45, what the payer paid
inline constexpr const char* kLiquido = "0000000000012098";  // R$ 120,98, what the bank credits
inline constexpr const char* kTarifa = "0000000000000247";   // R$ 2,47, the bank's tariff
inline constexpr const char* kCredito240 = "12042024";

// The bank's CNAB 240 return of a remittance: the file and batch headers as sent, marked as a
// return; each segment P answered by a segment T with occurrence 06 (paid), the bank's tariff and
// the columns of the P moved to where the bank's segment T carries them (document number, due
// date, value, the company's own number); each Q by a U with what the payer paid, the net amount
// the bank credits, and the occurrence and credit dates; the trailers as sent. Where a bank's return layout gives segment T a shape of its own,
// the T is built in that shape:
// - FEBRABAN's: P 18-58 at 18-58, document number 59-73, due date 74-81, value 82-96, the
//   company's number 106-130.
// - Santander: the agency and account of P 18-32 at 18-32, and in the file header at 33-47; the
//   nosso número at 41-53, the wallet at 54, the document number at 55-69, the due date at 70-77,
//   the value at 78-92, the company's own number at 101-125.
// - Caixa: the modality and nosso número that P gives at 41-57 one column to the left, at 40-56.
// - Sicredi: the beneficiary code, which the remittance's file header gives as the account at
//   59-70, at 33-37 of the return's file header.
// - Banco do Brasil for SICOOB: a remittance of one batch without file header, whose header
//   record answers as the return's first line; segment T with the nosso número at 38-57, the wallet
//   the bank holds for the agreement at 58-59, what P gives at 63-77 at 60-74, the due date at
//   75-82, the value at 83-97, what P gives at 196-220 at 106-130, and the beneficiary's document
//   (which the bank knows, and the remittance does not carry) at 134-149.
// `ocorrencia` is the code each T and U answers with (the settlement by default).
inline std::string Retorno240(const std::string& remessa, TZuvoTipoCobranca banco = TZuvoTipoCobranca::cobNenhum,
                              const std::string& ocorrencia = "06") {
  using enum TZuvoTipoCobranca;
  std::string contaP;
  for (const std::string& linha : Linhas(remessa))
    if (contaP.empty() && linha.size() == 240 && linha[7] == '3' && linha[13] == 'P') contaP = De(linha, 18, 32);
  std::string retorno;
  for (std::string linha : Linhas(remessa)) {
    if (linha.size() != 240) continue;
    const char tipo = linha[7];
    const bool primeira = retorno.empty();
    if (tipo == '0' || (primeira && banco == cobBancoDoBrasilSICOOB)) {
      Poe(linha, 143, "2");
      if (banco == cobSantander && !contaP.empty()) Poe(linha, 33, contaP);
      if (banco == cobSicred) Poe(linha, 33, De(linha, 66, 70));
    } else if (tipo == '1') {
      Poe(linha, 9, "T");
    } else if (tipo == '3' && linha[13] == 'P') {
      const std::string p = linha;
      std::string t(240, ' ');
      Poe(t, 1, De(p, 1, 13));
      Poe(t, 14, "T");
      Poe(t, 16, ocorrencia);
      if (banco == cobSantander) {
        Poe(t, 18, De(p, 18, 32));
        Poe(t, 41, De(p, 45, 57));
        Poe(t, 54, De(p, 58, 58));
        Poe(t, 55, De(p, 63, 77));
        Poe(t, 70, De(p, 78, 85));
        Poe(t, 78, De(p, 86, 100));
        Poe(t, 101, De(p, 196, 220));
        Poe(t, 194, std::string(kTarifa).substr(1));
      } else if (banco == cobBancoDoBrasilSICOOB) {
        TZuvoBoleto& boleto = *Initialize().Boleto;
        Poe(t, 38, De(p, 38, 57));
        Poe(t, 58, ToUtf8(boleto.ListadeBoletos()[0].Carteira()));
        Poe(t, 60, De(p, 63, 77));
        Poe(t, 75, De(p, 78, 85));
        Poe(t, 83, De(p, 86, 100));
        Poe(t, 98, "00000000");
        Poe(t, 106, De(p, 196, 220));
        Poe(t, 134, "02" + ToUtf8(OnlyNumber(boleto.Cedente().CNPJCPF())));
        Poe(t, 200, std::string(kTarifa).substr(1));
      } else {
        Poe(t, 18, De(p, 18, 58));
        if (banco == cobCaixaEconomica) Poe(t, 40, De(p, 41, 57) + " ");
        Poe(t, 59, De(p, 63, 77));
        Poe(t, 74, De(p, 78, 85));
        Poe(t, 82, De(p, 86, 100));
        Poe(t, 97, "00000000");
        Poe(t, 106, De(p, 196, 220));
        Poe(t, 199, std::string(kTarifa).substr(1));
        Poe(t, 214, "0000000000");
      }
      linha = t;
    } else if (tipo == '3' && linha[13] == 'Q') {
      std::string u(240, ' ');
      Poe(u, 1, De(linha, 1, 13));
      Poe(u, 14, "U");
      Poe(u, 16, ocorrencia);
      Poe(u, 18, std::string(60, '0'));
      Poe(u, 78, std::string(kPago).substr(1));
      Poe(u, 93, std::string(kLiquido).substr(1));
      Poe(u, 108, std::string(30, '0'));
      Poe(u, 138, "10042024");
      Poe(u, 146, kCredito240);
      linha = u;
    } else if (tipo == '3') {
      continue;  // segments R, S, Y...: the bank answers none of them here
    }
    retorno += linha + "\r\n";
  }
  return retorno;
}

// A beneficiary the reference allows, issued in the layouts it names (in every layout when it
// names none): its person kind, and the codes that differ from the every-layout beneficiary.
struct FormaCedente {
  const char* nome;
  std::vector<TZuvoTipoCobranca> leiautes = {};
  bool cpf = false;
  const char* codigoCedente = nullptr;
  const char* conta = nullptr;
  const char* contaDigito = nullptr;

  bool Serve(TZuvoTipoCobranca tipo) const {
    return leiautes.empty() || std::find(leiautes.begin(), leiautes.end(), tipo) != leiautes.end();
  }
};

inline constexpr const char* kCpfCedente = "529.982.247-25";

inline const std::vector<FormaCedente>& FormasCedente() {
  using enum TZuvoTipoCobranca;
  static const std::vector<FormaCedente> k = {
      {"CNPJ"},
      {"CPF", {}, true},
      // The codes of seven digits CEF has issued since 2020 (from 1100000).
      {"Caixa, código de 7 dígitos", {cobCaixaEconomica}, false, "1100123"},
      // Cecred's nosso número carries the account with its digit in eight places; CrediSIS's
      // records carry eight places of the account.
      {"Cecred, conta de 8 posições com o dígito", {cobBancoCECRED}, false, nullptr, "1234567", "8"},
      {"CrediSIS, conta de 8 dígitos", {cobCrediSIS}, false, nullptr, "12345678", "9"},
  };
  return k;
}

// The beneficiary's data a return read may touch, where two beneficiaries differ: empty when they
// hold the same. A document is the same whatever its punctuation.
inline std::string DiferencasCedente(const TZuvoCedente& antes, const TZuvoCedente& depois) {
  std::string out;
  auto campo = [&](const char* nome, const std::u16string& a, const std::u16string& b) {
    if (a != b) out += std::string(out.empty() ? "" : "; ") + nome + " '" + ToUtf8(a) + "' -> '" + ToUtf8(b) + "'";
  };
  campo("TipoInscricao", EnumName(antes.TipoInscricao()), EnumName(depois.TipoInscricao()));
  campo("CNPJCPF", OnlyNumber(antes.CNPJCPF()), OnlyNumber(depois.CNPJCPF()));
  campo("NomeCedente", antes.NomeCedente(), depois.NomeCedente());
  campo("Agencia", antes.Agencia(), depois.Agencia());
  campo("AgenciaDigito", antes.AgenciaDigito(), depois.AgenciaDigito());
  campo("Conta", antes.Conta(), depois.Conta());
  campo("ContaDigito", antes.ContaDigito(), depois.ContaDigito());
  campo("CodigoCedente", antes.CodigoCedente(), depois.CodigoCedente());
  campo("Convenio", antes.Convenio(), depois.Convenio());
  campo("Modalidade", antes.Modalidade(), depois.Modalidade());
  campo("CodigoTransmissao", antes.CodigoTransmissao(), depois.CodigoTransmissao());
  campo("Operacao", antes.Operacao(), depois.Operacao());
  return out;
}

struct Esperado;

class RetornoIdaEVolta : public HostEmTodosOsLeiautes {
 protected:
  struct Emitido {
    std::string remessa;  // the file, or "!" and the answer that refused it
    std::vector<std::u16string> campos;
    std::optional<TZuvoCedente> cedente;  // as the title was issued
  };

  // One title issued and sent in `familia` by the layout `tipo`, selected on the facade as a
  // return file would select it: the title's answer and the remittance file.
  // `ajusteDoTitulo` changes the title's arguments before it is added (an instruction, its data).
  Emitido Emite(TZuvoTipoCobranca tipo, const char* familia, const FormaCedente& forma = FormasCedente()[0],
                const std::function<void(Host::Titulo&)>& ajusteDoTitulo = {}) {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    Initialize().Boleto->Banco().SetTipoCobranca(tipo);
    const AjusteLayout ajuste = AjusteDe(tipo);
    Host::Beneficiario c;
    if (forma.cpf) {
      c.TipoInscricao = "pFisica";
      c.CNPJCPF = kCpfCedente;
    }
    c.Agencia = ToUtf8(ajuste.agencia);
    c.AgenciaDigito = "5";
    // BTG Pactual's barcode carries an account of seven digits.
    c.Conta = forma.conta != nullptr ? forma.conta : tipo == TZuvoTipoCobranca::cobBTGPactual ? "1234567" : "12345";
    c.ContaDigito = forma.contaDigito != nullptr ? forma.contaDigito : "6";
    // Caixa's SICOB code is the operation followed by the account, which its file headers carry;
    // Safra's through Bradesco is the agency and the account with their digits, which the bank's
    // return header answers in the same columns.
    c.CodigoCedente = forma.codigoCedente != nullptr                 ? forma.codigoCedente
                      : tipo == TZuvoTipoCobranca::cobCaixaSicob     ? "87000012345"
                      : tipo == TZuvoTipoCobranca::cobSafraBradesco ? "12345001234506"
                      // Bic's, four digits between the modality and the title's six in the bank's number.
                      : tipo == TZuvoTipoCobranca::cobBicBanco ? "1234"
                                                                     : ToUtf8(ajuste.codigoCedente);
    // Cecred's barcode carries six digits of the agreement, Bradesco-SICOOB's remittance three.
    // CrediSIS's return of an agreement of up to six characters is the one its bank's layout gives
    // whole.
    c.Convenio = tipo == TZuvoTipoCobranca::cobBancoCECRED || tipo == TZuvoTipoCobranca::cobCrediSIS ? "123456"
                 : tipo == TZuvoTipoCobranca::cobBradescoSICOOB ? "123"
                                                                : ToUtf8(ajuste.convenio);
    c.CodigoTransmissao = "123456";
    // Citibank's segment P carries one character of the modality.
    c.Modalidade = tipo == TZuvoTipoCobranca::cobCitiBank ? "1" : "01";
    Host::Titulo t;
    // Banco da Amazônia's segment P gives the bank one digit of the wallet, 1 for its own wallet
    // 001 and for the bank's 011 to 017 alike, and, with a seven-character agreement, the nosso
    // número without check digit: a return cannot tell a number of the own wallet from one of the
    // bank's, and reads it as the bank's. The round trip takes one of the bank's wallets. Sofisa's
    // wallet 4 is its 0101, which its records carry as 4.
    t.Carteira = tipo == TZuvoTipoCobranca::cobBancoDaAmazonia        ? "17"
                 : tipo == TZuvoTipoCobranca::cobBancoSofisaSantander ? "4"
                                                                       : ToUtf8(ajuste.carteira);
    t.NossoNumero = "123";
    t.NumeroDocumento = "NF-4321";
    t.Vencimento = "10/04/2024";
    t.DataDocumento = "15/03/2024";
    t.DataProcessamento = "15/03/2024";
    t.DataMoraJuros = "30/12/1899";
    t.DataDesconto = "30/12/1899";
    t.DataMulta = "30/12/1899";
    t.ValorDocumento = 1234500;
    if (ajusteDoTitulo) ajusteDoTitulo(t);
    Emitido e;
    dir_ = std::make_unique<DiretorioTemporario>();
    opcoes_ = {};
    opcoes_.DirArqRemessa = dir_->Caminho();
    opcoes_.NomeArqRemessa = "remessa.txt";
    opcoes_.LayoutRemessa = familia;
    opcoes_.LeCedenteRetorno = "False";
    if (const std::u16string r = DefineCedenteDireto(c); r != u"OK") return {"!" + ToUtf8(r), {}, {}};
    // No export sets the operation, which some layouts carry in the barcode and refuse without.
    Initialize().Boleto->Cedente().SetOperacao(u"1234567");
    for (const std::u16string& r : {DefineBoletoDireto(opcoes_), NovoTituloDireto(t)})
      if (r != u"OK") return {"!" + ToUtf8(r), {}, {}};
    e.campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    if (const std::u16string r = Resposta(api::BOL_GerarRemessa(1)); r != u"OK") return {"!" + ToUtf8(r), {}, {}};
    e.remessa = LeBytes(dir_->U("remessa.txt"));
    e.cedente = Initialize().Boleto->Cedente();
    return e;
  }

  // The return file read through the export, with the read-beneficiary flag as given: its answer
  // and the first title's fields.
  std::vector<std::u16string> Le(const std::string& retorno, std::u16string& resposta, bool leCedente = false) {
    opcoes_.LeCedenteRetorno = leCedente ? "True" : "False";
    if (const std::u16string r = DefineBoletoDireto(opcoes_); r != u"OK") {
      resposta = r;
      return {};
    }
    const std::string caminho = dir_->Caminho() + "/retorno.ret";
    std::ofstream(caminho, std::ios::binary) << retorno;
    resposta = Resposta(api::BOL_LerRetorno(caminho.c_str()));
    if (resposta != u"OK|1") return {};
    return Campos(Resposta(api::BOL_DadosTitulo(0)));
  }

  // The same return read through the C++ facade, with the flag as given: the read's failure, or
  // empty when it read.
  std::u16string LeFacade(const std::string& retorno, bool leCedente) {
    TZuvoBoleto& boleto = *Initialize().Boleto;
    boleto.SetLeCedenteRetorno(leCedente);
    std::istringstream in(retorno);
    try {
      boleto.LerRetorno(in);
    } catch (const Exception& ex) {
      return ex.Message();
    }
    return {};
  }

  // The return read with the read-beneficiary flag off and on through the exports, and through
  // the C++ facade: each answers the title issued as `esperado` says and leaves the beneficiary as
  // it was issued. With `impresso`, field 1 is the nosso número as printed (field 8's digits).
  // Whether the read with the flag off answered the title.
  bool Confere(const std::string& nome, const Emitido& e, const std::string& retorno, const Esperado& esperado,
               bool impresso = false);

  std::unique_ptr<DiretorioTemporario> dir_;
  Host::Opcoes opcoes_;
};

// What a host must find of a title it issued in the bank's answer to its remittance, where the
// title was paid: the fields the layout's return carries back as issued, the settlement the bank
// sent, what the payer paid and when it is credited.
struct Esperado {
  std::u16string liquidacao;  // the bank's settlement code sent, field 12
  bool nossoNumero = true;    // fields 1 and 5 come back as issued
  bool carteira = true;       // field 9 comes back as issued
  // Santander's reader takes the collection code for the wallet ("001" for wallet 101): known,
  // left to the return readers.
  bool carteiraDoCodigoDeCobranca = false;
  bool codigoDeBarras = true;  // field 5 comes back as issued
  std::u16string documento = u"NF-4321";
  bool dataCredito = true;
};

// The kind field 10 names for the settlement, and the one title read answered by the exports.
inline void ConfereTitulo(const std::string& nome, const std::vector<std::u16string>& emitido,
                          const std::vector<std::u16string>& lido, const Esperado& e) {
  ASSERT_EQ(lido.size(), 18u) << nome;
  if (e.nossoNumero) {
    EXPECT_EQ(lido[1], emitido[1]) << nome << ": field 1, nosso número";
  }
  EXPECT_EQ(lido[2], e.documento) << nome << ": field 2, número do documento";
  EXPECT_EQ(lido[3], emitido[3]) << nome << ": field 3, valor";
  EXPECT_EQ(lido[4], u"123,45") << nome << ": field 4, what the payer paid";
  if (e.nossoNumero && e.codigoDeBarras) {
    EXPECT_EQ(lido[5], emitido[5]) << nome << ": field 5, código de barras";
    EXPECT_EQ(lido[6], emitido[6]) << nome << ": field 6, linha digitável";
  } else {
    // A barcode the return cannot rebuild is none, never one that was not issued.
    EXPECT_TRUE(lido[5].empty() || lido[5] == emitido[5]) << nome << ": field 5 " << ToUtf8(lido[5]);
  }
  if (e.carteira) {
    EXPECT_EQ(lido[9], emitido[9]) << nome << ": field 9, carteira";
  } else {
    EXPECT_TRUE(e.carteiraDoCodigoDeCobranca || lido[9].empty() || lido[9] == emitido[9])
        << nome << ": field 9 " << ToUtf8(lido[9]);
  }
  EXPECT_EQ(lido[10], u"toRetornoLiquidado") << nome << ": field 10";
  // The bank's words for the settlement, not another event's.
  EXPECT_TRUE(!lido[11].empty() && lido[11].find(u"Outras Ocorrências") == std::u16string::npos)
      << nome << ": field 11 " << ToUtf8(lido[11]);
  EXPECT_EQ(lido[12], e.liquidacao) << nome << ": field 12";
  EXPECT_EQ(lido[15], e.dataCredito ? u"12/04/2024" : u"30/12/1899") << nome << ": field 15, data de crédito";
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos()[0].Vencimento(), EncodeDate(2024, 4, 10)) << nome << ": vencimento";
}

inline std::u16string SoDigitos(const std::u16string& texto) {
  std::u16string out;
  for (char16_t c : texto)
    if (c >= u'0' && c <= u'9') out.push_back(c);
  return out;
}

// The digits of `texto` without the zeros in front: the same number however wide it is written.
inline std::u16string Numero(const std::u16string& texto) {
  const std::u16string d = SoDigitos(texto);
  const size_t i = d.find_first_not_of(u'0');
  return i == std::u16string::npos ? std::u16string() : d.substr(i);
}

inline bool RetornoIdaEVolta::Confere(const std::string& nome, const Emitido& e, const std::string& retorno,
                                      const Esperado& esperado, bool impresso) {
  bool lido = false;
  for (const bool leCedente : {false, true}) {
    const std::string caso = nome + (leCedente ? ", flag on" : ", flag off");
    Initialize().Boleto->Cedente() = *e.cedente;
    std::u16string resposta;
    const std::vector<std::u16string> campos = Le(retorno, resposta, leCedente);
    EXPECT_EQ(resposta, u"OK|1") << caso;
    EXPECT_EQ(DiferencasCedente(*e.cedente, Initialize().Boleto->Cedente()), "") << caso;
    if (resposta != u"OK|1") continue;
    if (!leCedente) lido = true;
    if (impresso) {
      EXPECT_EQ(Numero(campos[1]), Numero(e.campos[8])) << caso << ": nosso número as printed";
    }
    ConfereTitulo(caso, e.campos, campos, esperado);
  }
  Initialize().Boleto->Cedente() = *e.cedente;
  EXPECT_EQ(ToUtf8(LeFacade(retorno, true)), "") << nome << ", facade";
  EXPECT_EQ(DiferencasCedente(*e.cedente, Initialize().Boleto->Cedente()), "") << nome << ", facade";
  return lido;
}

}  // namespace tavro::teste
