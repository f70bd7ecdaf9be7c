#pragma once
// For the tests that drive every layout through the exports in this process: a fixed clock and
// Brazilian regional settings, the message box silenced, and after each test the list emptied, no
// bank selected and no operation left on the beneficiary (no export sets it), so that the next
// layout starts from what a host's first call finds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/remessa_apoio.h"
#include "print/boletofcreport.h"
#include "support/caches_impressao.h"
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

// `d` with the agency, beneficiary code, agreement and wallet the layout takes, so that every
// layout writes both families it can.
inline Dados ComAjusteDe(TZuvoTipoCobranca tipo, Dados d) {
  const AjusteLayout a = AjusteDe(tipo);
  d.cedente.Agencia = ToUtf8(a.agencia);
  d.cedente.CodigoCedente = ToUtf8(a.codigoCedente);
  d.cedente.Convenio = ToUtf8(a.convenio);
  d.titulo.Carteira = ToUtf8(a.carteira);
  return d;
}

// A wallet the layout takes: the first of its bank's list where it holds one, otherwise the one
// AjusteDe gives (the "1" of DadosBase for most).
inline std::string CarteiraDe(TZuvoTipoCobranca tipo) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(tipo);
  const auto& lista = boleto.Banco().BancoClass().Carteiras();
  return lista.empty() ? ToUtf8(AjusteDe(tipo).carteira) : ToUtf8(std::u16string(lista.front()));
}

class HostEmTodosOsLeiautes : public ::testing::Test {
 protected:
  HostEmTodosOsLeiautes() : relogio_(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)), regional_(Regional()) {}

  void SetUp() override {
    anterior_ = SetMessageSink([this](const std::u16string& m) { mensagem_ = m; });
    // Without a display the printed boleto is a PDF in the temporary folder, and the message says
    // where.
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (const char* v = std::getenv(nome)) tela_.emplace_back(nome, v);
      ::unsetenv(nome);
    }
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    Initialize().Boleto->Cedente().SetOperacao({});
    SetMessageSink(anterior_);
    for (const auto& [nome, valor] : tela_) ::setenv(nome.c_str(), valor.c_str(), 1);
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
    const DiretorioTemporario& dir = Pasta();
    const std::string preparo = Prepara(tipo, familia, d, dir.Caminho());
    if (!preparo.empty()) return preparo;
    const std::u16string r = Resposta(api::BOL_GerarRemessa(1));
    const std::vector<std::string> arquivos = dir.Entradas();
    std::string bytes = arquivos.size() == 1 ? LeBytes(dir.U(arquivos[0])) : std::string();
    for (const std::string& a : arquivos) std::filesystem::remove(dir.Caminho() + "/" + a);
    // A refused remittance leaves no file behind.
    if (r != u"OK") return "!" + ToUtf8(r) + (arquivos.empty() ? "" : " [arquivo gravado]");
    if (arquivos.size() != 1) return "!arquivos";
    return bytes;
  }

  // The test's folder for remittances, in memory where the system has one: every remittance is
  // synced to its disk, which on a real disk costs many times the writing.
  const DiretorioTemporario& Pasta() {
    if (!pasta_) pasta_.emplace(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
    return *pasta_;
  }

  // One title with `d` where the host takes it, through the exports: the barcode with the fields the
  // boleto prints from the bank (fields 5 to 9 of the title's data), the bytes of the printed
  // boleto, or the remittance file of one family; "!" and the first answer that was not "OK".
  std::string PelasExportacoes(TZuvoTipoCobranca tipo, SaidaDoTitulo saida, const Dados& d) {
    if (saida == sCnab400 || saida == sCnab240) return Remessa(tipo, saida == sCnab400 ? "CNAB400" : "CNAB240", d);
    const std::string preparo = Prepara(tipo, "CNAB400", d);
    if (!preparo.empty()) return preparo;
    if (saida == sCodigoBarras) {
      const std::u16string r = Resposta(api::BOL_DadosUltimoTitulo());
      if (!r.starts_with(u"OK")) return "!" + ToUtf8(r);
      const std::vector<std::u16string> campos = Campos(r);
      std::string out;
      for (int i = 5; i <= 9; ++i) out += ToUtf8(campos[i]) + "|";
      return out;
    }
    mensagem_.clear();
    const std::u16string r = Resposta(api::BOL_Imprimir(0));
    if (r != u"OK") return "!" + ToUtf8(r);
    const std::u16string prefixo = u"Visualização do boleto gravada em ";
    if (!mensagem_.starts_with(prefixo)) return "!sem PDF: " + ToUtf8(mensagem_);
    const std::u16string pdf = mensagem_.substr(prefixo.size());
    std::string bytes = LeBytes(pdf);
    std::filesystem::remove(ToUtf8(pdf));
    return bytes;
  }

  // The same through the C++ facade, as a C++ host drives a component of its own: its setters,
  // the bank's barcode and printed fields, the PDF into a stream and GerarRemessaStream.
  static std::string PelaFachada(TZuvoTipoCobranca tipo, SaidaDoTitulo saida, const Dados& d) {
    TZuvoBoleto boleto;
    TZuvoBoletoFCReport impressao;
    boleto.SetZuvoBoletoFC(&impressao);
    try {
      boleto.Banco().SetTipoCobranca(tipo);
      boleto.SetLayoutRemessa(saida == sCnab240 ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400);
      TZuvoCedente& c = boleto.Cedente();
      const Host::Beneficiario& hc = d.cedente;
      auto u = [](const std::string& texto) { return FromUtf8(texto); };
      c.SetTipoInscricao(hc.TipoInscricao == "pFisica" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
      c.SetAgencia(u(hc.Agencia));
      c.SetAgenciaDigito(u(hc.AgenciaDigito));
      c.SetBairro(u(hc.Bairro));
      c.SetCEP(u(hc.CEP));
      c.SetCidade(u(hc.Cidade));
      c.SetCNPJCPF(u(hc.CNPJCPF));
      c.SetCodigoCedente(u(hc.CodigoCedente));
      c.SetCodigoTransmissao(u(hc.CodigoTransmissao));
      c.SetConta(u(hc.Conta));
      c.SetContaDigito(u(hc.ContaDigito));
      c.SetConvenio(u(hc.Convenio));
      c.SetLogradouro(u(hc.Logradouro));
      c.SetModalidade(u(hc.Modalidade));
      c.SetNome(u(hc.Nome));
      c.SetNumeroRes(u(hc.NumeroRes));
      c.SetUF(u(hc.UF));
      c.SetOperacao(u"1234567");
      const Host::Titulo& ht = d.titulo;
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      t.SetVencimento(StrToDate(u(ht.Vencimento)));
      t.SetDataDocumento(StrToDate(u(ht.DataDocumento)));
      t.SetNumeroDocumento(u(ht.NumeroDocumento));
      t.SetEspecieDoc(u(ht.EspecieDoc));
      t.SetDataProcessamento(StrToDate(u(ht.DataProcessamento)));
      t.SetCarteira(u(ht.Carteira));
      t.SetNossoNumero(u(ht.NossoNumero));
      t.SetValorDocumento(Currency::FromRaw(ht.ValorDocumento));
      TZuvoSacado& s = t.Sacado();
      s.SetPessoa(ht.TipoPessoa == "pJuridica" ? TZuvoPessoa::pJuridica : TZuvoPessoa::pFisica);
      s.SetNomeSacado(u(ht.SacadoNome));
      s.SetCNPJCPF(u(ht.SacadoCNPJCPF));
      s.SetLogradouro(u(ht.SacadoLogradouro));
      s.SetNumero(u(ht.SacadoNumero));
      s.SetBairro(u(ht.SacadoBairro));
      s.SetCidade(u(ht.SacadoCidade));
      s.SetUF(u(ht.SacadoUF));
      s.SetCEP(u(ht.SacadoCEP));
      t.Mensagem().SetText(u(ht.Mensagem));
      std::ostringstream out;
      if (saida == sCodigoBarras) {
        TZuvoBanco& banco = boleto.Banco();
        const std::u16string codigo = banco.MontarCodigoBarras(t);
        return ToUtf8(codigo + u"|" + banco.MontarLinhaDigitavel(codigo, &t) + u"|" +
                      banco.MontarCampoCodigoCedente(t) + u"|" + banco.MontarCampoNossoNumero(t) + u"|" +
                      banco.MontarCampoCarteira(t) + u"|");
      }
      if (saida == sImpressao) boleto.GerarPDF(out);
      else boleto.GerarRemessaStream(1, out);
      return out.str();
    } catch (const Exception& e) {
      return "!" + ToUtf8(e.Message());
    }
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
  std::u16string mensagem_;
  std::vector<std::pair<std::string, std::string>> tela_;
  std::optional<DiretorioTemporario> pasta_;
};

}  // namespace tavro::teste
