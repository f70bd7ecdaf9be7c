/*
 * Loads the library at run time and turns its exported C functions into typed pointers, so a test
 * calls them with no link-time tie. A test fills Titulo, Beneficiario or Opcoes, changing just the
 * fields it cares about, and NovoTitulo, DefineCedente or DefineBoleto lays them out as positional
 * arguments and copies the answer into a string. What one call leaves for the next lives in the
 * loaded library, as Host holds nothing but the handle and the pointers.
 */
#pragma once
// Drives the built shared library the way a host application does: dlopen, the ten exports,
// ANSI (Windows-1252) arguments in, UTF-16 answers out.

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tavro_boleto.h"
#include "util/text.h"

namespace tavro::teste {

class Host {
 public:
  // Another path to the same library file's copy loads a library of its own, with its own state.
  explicit Host(const char* biblioteca = TAVRO_LIBRARY_PATH) {
    // RTLD_NOW binds the library's undefined functions here, so one that cannot be resolved fails
    // in this constructor and not in the middle of a test. RTLD_LOCAL keeps its symbols out of the
    // lookup for libraries loaded later.
    handle_ = dlopen(biblioteca, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(dlerror());
    // decltype takes the function's type from the header without using the symbol itself. The type
    // and the quoted name must be changed together, because the cast in Find cannot tell that they
    // differ.
    Banco = Find<decltype(::BOL_Banco)>("BOL_Banco");
    Cedente = Find<decltype(::BOL_Cedente)>("BOL_Cedente");
    Boleto = Find<decltype(::BOL_Boleto)>("BOL_Boleto");
    NovoTituloFn = Find<decltype(::BOL_NovoTitulo)>("BOL_NovoTitulo");
    Imprimir = Find<decltype(::BOL_Imprimir)>("BOL_Imprimir");
    GerarRemessa = Find<decltype(::BOL_GerarRemessa)>("BOL_GerarRemessa");
    LimparBoletos = Find<decltype(::BOL_LimparBoletos)>("BOL_LimparBoletos");
    LerRetorno = Find<decltype(::BOL_LerRetorno)>("BOL_LerRetorno");
    DadosTitulo = Find<decltype(::BOL_DadosTitulo)>("BOL_DadosTitulo");
    DadosUltimoTitulo = Find<decltype(::BOL_DadosUltimoTitulo)>("BOL_DadosUltimoTitulo");
  }
  ~Host() { dlclose(handle_); }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The answer as the host reads it: 16-bit units up to a 16-bit zero.
  static std::u16string Texto(TavroResultado r) {
    // The text is copied, so it no longer depends on the library's buffer. A null answer becomes
    // an empty string and then looks the same as an empty answer.
    return r ? std::u16string(reinterpret_cast<const char16_t*>(r)) : std::u16string();
  }

  // A UTF-8 literal of the test as the host's ANSI bytes.
  static std::string Ansi(const char* utf8) { return NativeStringToAnsi(FromUtf8(utf8)); }

  // Title arguments by name; every date must be valid (the export converts all of them).
  struct Titulo {
    // The default CPF ends in the check digits its first nine call for: 162 mod 11 = 8 gives 3,
    // then 204 mod 11 = 6 gives 5.
    std::string DataDocumento = "01/03/2024", Vencimento = "10/03/2024", NumeroDocumento = "NF-1",
                EspecieDoc = "DM", Aceite = "atNao", DataProcessamento = "01/03/2024", Carteira = "09",
                NossoNumero = "1", SacadoNome = "Pagador Teste", SacadoCNPJCPF = "11144477735",
                SacadoLogradouro = "Rua A", SacadoNumero = "10", SacadoBairro = "Centro",
                SacadoCidade = "Sao Paulo", SacadoUF = "SP", SacadoCEP = "01310-100",
                LocalPagamento = "Pagavel em qualquer banco", DataMoraJuros = "11/03/2024",
                DataDesconto = "05/03/2024", DataAbatimento = "", DataProtesto = "30/12/1899",
                Mensagem = "", OcorrenciaOriginal = "", Instrucao1 = "", Instrucao2 = "",
                TipoPessoa = "pFisica", DataMulta = "11/03/2024";
    int64_t ValorDocumento = 1000000, ValorMoraJuros = 0, ValorDesconto = 0, ValorAbatimento = 0,
            PercentualMulta = 0;
  };

  std::u16string NovoTitulo(const Titulo& t) {
    // The 27 texts go by position, so two of them swapped would still compile and show up only as
    // a wrong answer. The pointers hold for the whole call because t outlives it.
    return Texto(NovoTituloFn(
        t.DataDocumento.c_str(), t.Vencimento.c_str(), t.NumeroDocumento.c_str(), t.EspecieDoc.c_str(),
        t.Aceite.c_str(), t.DataProcessamento.c_str(), t.Carteira.c_str(), t.NossoNumero.c_str(),
        t.SacadoNome.c_str(), t.SacadoCNPJCPF.c_str(), t.SacadoLogradouro.c_str(), t.SacadoNumero.c_str(),
        t.SacadoBairro.c_str(), t.SacadoCidade.c_str(), t.SacadoUF.c_str(), t.SacadoCEP.c_str(),
        t.LocalPagamento.c_str(), t.DataMoraJuros.c_str(), t.DataDesconto.c_str(), t.DataAbatimento.c_str(),
        t.DataProtesto.c_str(), t.Mensagem.c_str(), t.OcorrenciaOriginal.c_str(), t.Instrucao1.c_str(),
        t.Instrucao2.c_str(), t.TipoPessoa.c_str(), t.DataMulta.c_str(), t.ValorDocumento, t.ValorMoraJuros,
        t.ValorDesconto, t.ValorAbatimento, t.PercentualMulta));
  }

  // Beneficiary arguments by name.
  struct Beneficiario {
    // This CNPJ goes with its punctuation, unlike the payer's plain digits. Its check digits fit:
    // 102 mod 11 = 3 gives 8, 120 mod 11 = 10 gives 1.
    std::string Agencia = "1234", AgenciaDigito = "5", Bairro = "Centro", CaracTitulo = "tcSimples",
                CEP = "01000-000", Cidade = "Sao Paulo", CNPJCPF = "11.222.333/0001-81", CodigoCedente = "",
                CodigoTransmissao = "", Complemento = "", Conta = "12345", ContaDigito = "6", Convenio = "",
                Logradouro = "Av. Paulista", Modalidade = "", Nome = "Empresa Teste Ltda", NumeroRes = "1000",
                ResponEmissao = "tbCliEmite", Telefone = "", TipoCarteira = "tctSimples",
                TipoInscricao = "pJuridica", UF = "SP";
  };

  std::u16string DefineCedente(const Beneficiario& c) {
    return Texto(Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(), c.CaracTitulo.c_str(),
                         c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(), c.CodigoCedente.c_str(),
                         c.CodigoTransmissao.c_str(), c.Complemento.c_str(), c.Conta.c_str(),
                         c.ContaDigito.c_str(), c.Convenio.c_str(), c.Logradouro.c_str(), c.Modalidade.c_str(),
                         c.Nome.c_str(), c.NumeroRes.c_str(), c.ResponEmissao.c_str(), c.Telefone.c_str(),
                         c.TipoCarteira.c_str(), c.TipoInscricao.c_str(), c.UF.c_str()));
  }

  // Run options by name.
  struct Opcoes {
    std::string DataArquivo = "", DataCreditoLanc = "", DirArqRemessa = "", DirArqRetorno = "",
                ImprimirMensagemPadrao = "True", LayoutRemessa = "CNAB400", LeCedenteRetorno = "False",
                NomeArqRemessa = "", NomeArqRetorno = "", DiretorioLogo = "";
    int32_t NumeroArquivo = 1;
  };

  std::u16string DefineBoleto(const Opcoes& o) {
    return Texto(Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                        o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(), o.LayoutRemessa.c_str(),
                        o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(), o.NomeArqRetorno.c_str(),
                        o.DiretorioLogo.c_str(), o.NumeroArquivo));
  }

  std::u16string DefineBanco(const char* tipo, const char* orientacao = "", int32_t tamanhoMaximo = 0) {
    // The second argument is empty and the last two are zero for every caller; a test that needs
    // other values calls Banco directly.
    return Texto(Banco(tipo, "", orientacao, tamanhoMaximo, 0, 0));
  }

  decltype(::BOL_Banco)* Banco;
  decltype(::BOL_Cedente)* Cedente;
  decltype(::BOL_Boleto)* Boleto;
  decltype(::BOL_NovoTitulo)* NovoTituloFn;
  decltype(::BOL_Imprimir)* Imprimir;
  decltype(::BOL_GerarRemessa)* GerarRemessa;
  decltype(::BOL_LimparBoletos)* LimparBoletos;
  decltype(::BOL_LerRetorno)* LerRetorno;
  decltype(::BOL_DadosTitulo)* DadosTitulo;
  decltype(::BOL_DadosUltimoTitulo)* DadosUltimoTitulo;

 private:
  template <class F>
  F* Find(const char* name) {
    auto* f = reinterpret_cast<F*>(dlsym(handle_, name));
    // The exception carries the name of the export that was not found. A constructed Host
    // therefore has no null pointer among its functions.
    if (!f) throw std::runtime_error(name);
    return f;
  }
  void* handle_;
};

// Splits an answer "OK|a|b|..." into its fields (the "OK" first).
inline std::vector<std::u16string> Campos(const std::u16string& resposta) {
  // Starting with one empty field keeps back() valid from the first character on. An empty answer
  // thus yields one empty field, and "OK|a|" yields three, the last one empty.
  std::vector<std::u16string> out(1);
  for (char16_t c : resposta) {
    if (c == u'|') out.emplace_back();
    else out.back().push_back(c);
  }
  return out;
}

}  // namespace tavro::teste
