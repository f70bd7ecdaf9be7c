#pragma once
// For the tests that drive every layout through the exports in this process: a fixed clock and
// Brazilian regional settings, the message box silenced, and after each test the list emptied, no
// bank selected and no operation left on the beneficiary (no export sets it), so that the next
// layout starts from what a host's first call finds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/remessa_apoio.h"
#include "support/exports_diretos.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste {

// What a host gives the exports for one title: the beneficiary and the title, by argument name.
struct Dados {
  Host::Beneficiario cedente;
  Host::Titulo titulo;
};

// A beneficiary and a title most layouts take, dated so that interest, discount and fine each
// have a date of their own.
inline Dados DadosBase() {
  Dados d;
  d.cedente.Agencia = "1234";
  d.cedente.AgenciaDigito = "5";
  d.cedente.Conta = "12345";
  d.cedente.ContaDigito = "6";
  d.cedente.CodigoCedente = "1234567";
  d.cedente.Convenio = "1234567";
  d.cedente.CodigoTransmissao = "1234567";
  d.cedente.Modalidade = "1";
  d.titulo.Carteira = "1";
  d.titulo.NossoNumero = "123";
  d.titulo.Vencimento = "10/04/2024";
  d.titulo.DataDocumento = "15/03/2024";
  d.titulo.DataProcessamento = "15/03/2024";
  d.titulo.DataMoraJuros = "11/04/2024";
  d.titulo.DataDesconto = "05/04/2024";
  d.titulo.DataMulta = "11/04/2024";
  return d;
}

class HostEmTodosOsLeiautes : public ::testing::Test {
 protected:
  HostEmTodosOsLeiautes() : relogio_(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)), regional_(Regional()) {}

  void SetUp() override { anterior_ = SetMessageSink([](const std::u16string&) {}); }
  void TearDown() override {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    Initialize().Boleto->Cedente().SetOperacao({});
    SetMessageSink(anterior_);
  }

  // Bank, beneficiary, options and one title, as a host gives them, the layout selected on the
  // facade as a return file would select it; empty when every export answered "OK", otherwise the
  // first other answer prefixed with "!".
  std::string Prepara(TZuvoTipoCobranca tipo, const char* familia, const Dados& d, const std::string& dir = {}) {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    Initialize().Boleto->Banco().SetTipoCobranca(tipo);
    Host::Opcoes o;
    o.DirArqRemessa = dir;
    o.NomeArqRemessa = "remessa.txt";
    o.LayoutRemessa = familia;
    const std::u16string cedente = DefineCedenteDireto(d.cedente);
    if (cedente != u"OK") return "!" + ToUtf8(cedente);
    // No export sets the operation, which some layouts carry in the barcode and refuse without.
    Initialize().Boleto->Cedente().SetOperacao(u"1234567");
    for (const std::u16string& r : {DefineBoletoDireto(o), NovoTituloDireto(d.titulo)})
      if (r != u"OK") return "!" + ToUtf8(r);
    return {};
  }

  // The remittance of one title with `d`, as the host gets it: the file's bytes, or "!" and the
  // first answer that was not "OK".
  std::string Remessa(TZuvoTipoCobranca tipo, const char* familia, const Dados& d) {
    DiretorioTemporario dir;
    const std::string preparo = Prepara(tipo, familia, d, dir.Caminho());
    if (!preparo.empty()) return preparo;
    const std::u16string r = Resposta(api::BOL_GerarRemessa(1));
    if (r != u"OK") return "!" + ToUtf8(r);
    const std::vector<std::string> arquivos = dir.Entradas();
    if (arquivos.size() != 1) return "!arquivos";
    return LeBytes(dir.U(arquivos[0]));
  }

  static TFormatSettings Regional() {
    TFormatSettings fs = BrazilianFormatSettings();
    fs.ShortDateFormat = u"dd/mm/yyyy";
    fs.DateSeparator = u'/';
    return fs;
  }

  ScopedClock relogio_;
  ScopedFormatSettings regional_;

 private:
  MessageSink anterior_;
};

}  // namespace tavro::teste
