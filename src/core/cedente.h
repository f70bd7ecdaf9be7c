#pragma once
// The beneficiary (cedente): who issues the titles and receives the money.

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/property.h"
#include "core/webservice.h"
#include "util/serial.h"

namespace tavro {

class TZuvoBoleto;

// Beneficiary's document form as the layouts read it: 1 traditional, 2 scriptural.
enum class TZuvoTipoDocumento : int { Tradicional = 1, Escritural = 2 };

// Kind of the beneficiary's PIX key.
enum class TZuvoPIXTipoChave : uint8_t { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

struct TZuvoBoletoChavePIX {
  TZuvoPIXTipoChave TipoChave = TZuvoPIXTipoChave::tchNenhuma;
  std::u16string Chave;
};

class TZuvoCedente {
 public:
  explicit TZuvoCedente(TZuvoBoleto* owner) : fZuvoBoleto(owner) {}

  ZUVO_PROPERTY_MARCADO(std::u16string, CodigoTransmissao, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Logradouro, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Bairro, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, NumeroRes, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, CEP, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Cidade, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, CodigoCedente, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Complemento, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Telefone, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, NomeCedente, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, FantasiaCedente, {})
  ZUVO_PROPERTY_CHECKED(std::u16string, Agencia, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, AgenciaDigito, {})
  ZUVO_PROPERTY_CHECKED(std::u16string, Conta, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, ContaDigito, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Modalidade, {})
  ZUVO_PROPERTY_MARCADO(std::u16string, Convenio, {})
  ZUVO_PROPERTY_MARCADO(TZuvoTipoDocumento, TipoDocumento, TZuvoTipoDocumento::Tradicional)
  ZUVO_PROPERTY_MARCADO(TZuvoResponEmissao, ResponEmissao, TZuvoResponEmissao::tbCliEmite)
  ZUVO_PROPERTY_MARCADO(TZuvoCaracTitulo, CaracTitulo, TZuvoCaracTitulo::tcSimples)
  // Stored formatted (99.999.999/9999-99 or 999.999.999-99) after validation.
  ZUVO_PROPERTY_CHECKED(std::u16string, CNPJCPF, {})
  ZUVO_PROPERTY_CHECKED(TZuvoPessoa, TipoInscricao, TZuvoPessoa::pJuridica)
  ZUVO_PROPERTY_MARCADO(std::u16string, UF, {})
  ZUVO_PROPERTY_MARCADO(TZuvoTipoCarteira, TipoCarteira, TZuvoTipoCarteira::tctSimples)
  ZUVO_PROPERTY_MARCADO(std::u16string, DigitoVerificadorAgenciaConta, {})
  ZUVO_PROPERTY_MARCADO(TZuvoIdentDistribuicao, IdentDistribuicao, TZuvoIdentDistribuicao::tbClienteDistribui)
  ZUVO_PROPERTY_MARCADO(std::u16string, Operacao, {})

 public:
  // The published name of NomeCedente.
  const std::u16string& Nome() const { return fNomeCedente; }
  void SetNome(const std::u16string& value) {
    fNomeCedente = value;
    Mudou();
  }
  TZuvoBoleto* ZuvoBoleto() const { return fZuvoBoleto; }
  TZuvoBoletoChavePIX& PIX() {
    Mudou();
    return fPIX;
  }
  const TZuvoBoletoChavePIX& PIX() const { return fPIX; }
  // Credentials for a bank's API.
  TZuvoCedenteWS& CedenteWS() {
    Mudou();
    return fCedenteWS;
  }
  const TZuvoCedenteWS& CedenteWS() const { return fCedenteWS; }

  // The component's configuration serial (TZuvoBoleto::SerialConferencia, which follows this
  // beneficiary's serial) under which the beneficiary's checks last passed, those of the barcode
  // and those of the printed boleto; 0 for none.
  uint64_t& ConferidoCodigoBarras() const { return fConferidoCodigoBarras; }
  uint64_t& ConferidoImpressos() const { return fConferidoImpressos; }
  // Changes with every write; a copy carries the serial of its content.
  uint64_t Serial() const { return fSerial; }

 private:
  void Mudou() { fSerial = NovoSerial(); }

  TZuvoBoleto* fZuvoBoleto;
  TZuvoBoletoChavePIX fPIX;
  TZuvoCedenteWS fCedenteWS;
  mutable uint64_t fConferidoCodigoBarras = 0, fConferidoImpressos = 0;
  uint64_t fSerial = NovoSerial();
};

}  // namespace tavro
