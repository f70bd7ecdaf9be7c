#pragma once
// Settings for registering boletos through a bank's web service. Here they are data only: the
// component, the beneficiary and the INI configuration hold them, but no exchange with a bank is
// built, and sending answers that it is not implemented.

#include <cstdint>
#include <functional>
#include <string>

#include "core/enums.h"
#include "core/property.h"
#include "util/types.h"

namespace tavro {

// Environment of the bank's service; the INI configuration stores the ordinal.
enum class TZuvoAmbiente : uint8_t { taProducao, taHomologacao };

class TZuvoDataPeriodo {
  ZUVO_PROPERTY(TDateTime, DataInicio, 0)
  ZUVO_PROPERTY(TDateTime, DataFinal, 0)
};

// What a query of the bank's service asks for.
class TZuvoBoletoWSFiltroConsulta {
  ZUVO_PROPERTY(int, ContaCaucao, 0)
  ZUVO_PROPERTY(std::u16string, CnpjCpfPagador, {})
  ZUVO_PROPERTY(TZuvoIndicadorSituacaoBoleto, IndicadorSituacaoBoleto, TZuvoIndicadorSituacaoBoleto::isbNenhum)
  ZUVO_PROPERTY(int, CodigoEstadoTituloCobranca, 0)
  ZUVO_PROPERTY(TZuvoIndicadorBoletoVencido, BoletoVencido, TZuvoIndicadorBoletoVencido::ibvNenhum)
  ZUVO_PROPERTY(double, IndiceContinuidade, 0)
  ZUVO_PROPERTY(int, ModalidadeCobranca, 0)
  ZUVO_PROPERTY(int, Carteira, 0)
  ZUVO_PROPERTY(int, CarteiraVariacao, 0)

 public:
  TZuvoDataPeriodo& DataVencimento() { return fDataVencimento; }
  TZuvoDataPeriodo& DataRegistro() { return fDataRegistro; }
  TZuvoDataPeriodo& DataMovimento() { return fDataMovimento; }
  const TZuvoDataPeriodo& DataVencimento() const { return fDataVencimento; }
  const TZuvoDataPeriodo& DataRegistro() const { return fDataRegistro; }
  const TZuvoDataPeriodo& DataMovimento() const { return fDataMovimento; }

  // Back to the start values, except CarteiraVariacao, which keeps its value.
  void Clear();

 private:
  TZuvoDataPeriodo fDataVencimento, fDataRegistro, fDataMovimento;
};

// Logging of the registration exchange.
class TZuvoArquivos {
  ZUVO_PROPERTY(bool, LogRegistro, false)
  ZUVO_PROPERTY(std::u16string, PathGravarRegistro, {})
  ZUVO_PROPERTY(std::function<void(const std::u16string&)>, OnGravarLog, {})

 public:
  // The two settings; the event stays.
  void Assign(const TZuvoArquivos& Source) {
    fLogRegistro = Source.fLogRegistro;
    fPathGravarRegistro = Source.fPathGravarRegistro;
  }
};

class TZuvoWebService {
 public:
  // The ordinal under which the hosts' setup tools store the OpenSSL-based HTTP library.
  static constexpr int kSSLHttpLibOpenSSL = 3;

  TZuvoWebService() = default;
  virtual ~TZuvoWebService() = default;
  TZuvoWebService(const TZuvoWebService&) = delete;
  TZuvoWebService& operator=(const TZuvoWebService&) = delete;

  ZUVO_PROPERTY(TZuvoAmbiente, Ambiente, TZuvoAmbiente::taHomologacao)
  ZUVO_PROPERTY(TOperacao, Operacao, TOperacao::tpInclui)
  ZUVO_PROPERTY(std::u16string, VersaoDF, u"1.2")
  ZUVO_PROPERTY(std::u16string, ArquivoCRT, {})
  ZUVO_PROPERTY(std::u16string, ArquivoKEY, {})
  ZUVO_PROPERTY(std::u16string, ArquivoPFX, {})
  // Kept as the ordinal the configuration gives: no HTTP library is chosen here.
  ZUVO_PROPERTY(int, SSLHttpLib, kSSLHttpLibOpenSSL)

 public:
  // A certificate or key given as text replaces the file named before.
  const std::string& Certificado() const { return fCertificado; }
  void SetCertificado(const std::string& value) {
    fCertificado = value;
    fArquivoCRT.clear();
  }
  const std::string& ChavePrivada() const { return fChavePrivada; }
  void SetChavePrivada(const std::string& value) {
    fChavePrivada = value;
    fArquivoKEY.clear();
  }

  TZuvoBoletoWSFiltroConsulta& Filtro() { return fFiltro; }
  const TZuvoBoletoWSFiltroConsulta& Filtro() const { return fFiltro; }
  void SetWSBoletoConsulta(const TZuvoBoletoWSFiltroConsulta& value) { fFiltro = value; }

  // A bank's sender would exchange the titles with its service; none is built, so this fails
  // with "Método Enviar não implementado no ZuvoBoleto!".
  virtual bool Enviar();

 private:
  std::string fCertificado;
  std::string fChavePrivada;
  TZuvoBoletoWSFiltroConsulta fFiltro;
};

class TConfiguracoes {
 public:
  TZuvoArquivos& Arquivos() { return fArquivos; }
  TZuvoWebService& WebService() { return fWebService; }
  const TZuvoWebService& WebService() const { return fWebService; }

 private:
  TZuvoArquivos fArquivos;
  TZuvoWebService fWebService;
};

// The beneficiary's credentials for a bank's API.
class TZuvoCedenteWS {
  ZUVO_PROPERTY(std::u16string, ClientID, {})
  ZUVO_PROPERTY(std::u16string, ClientSecret, {})
  ZUVO_PROPERTY(std::u16string, KeyUser, {})
  ZUVO_PROPERTY(std::u16string, Scope, {})
  ZUVO_PROPERTY(bool, IndicadorPix, false)
  ZUVO_PROPERTY(bool, IndicadorSMS, false)
  ZUVO_PROPERTY(bool, IndicadorEmail, false)
};

}  // namespace tavro
