#pragma once
// TZuvoBoleto: the boleto component, the one object behind the exported functions.

#include <iosfwd>
#include <memory>
#include <string>

#include "core/banco.h"
#include "core/cedente.h"
#include "core/enums.h"
#include "core/titulo.h"

namespace tavro {

class TZuvoBoletoFCClass;

using TListadeBoletos = TZuvoObjectList<TZuvoTitulo>;

class TZuvoBoleto {
 public:
  TZuvoBoleto();
  ~TZuvoBoleto();
  TZuvoBoleto(const TZuvoBoleto&) = delete;
  TZuvoBoleto& operator=(const TZuvoBoleto&) = delete;

  TZuvoBanco& Banco() { return *fBanco; }
  TZuvoCedente& Cedente() { return *fCedente; }
  TListadeBoletos& ListadeBoletos() { return fListadeBoletos; }

  ZUVO_PROPERTY(std::u16string, DirArqRemessa, {})
  ZUVO_PROPERTY(std::u16string, DirArqRetorno, {})
  ZUVO_PROPERTY(TZuvoLayoutRemessa, LayoutRemessa, TZuvoLayoutRemessa::c400)
  ZUVO_PROPERTY(bool, ImprimirMensagemPadrao, true)
  ZUVO_PROPERTY(std::u16string, NomeArqRemessa, {})
  ZUVO_PROPERTY(std::u16string, NomeArqRetorno, {})
  ZUVO_PROPERTY(int, NumeroArquivo, 0)
  ZUVO_PROPERTY(TDateTime, DataArquivo, 0)
  ZUVO_PROPERTY(TDateTime, DataCreditoLanc, 0)
  ZUVO_PROPERTY(bool, LeCedenteRetorno, false)
  ZUVO_PROPERTY(bool, Homologacao, false)
  ZUVO_PROPERTY(bool, RemoveAcentosArqRemessa, false)
  ZUVO_PROPERTY(bool, LerNossoNumeroCompleto, false)
  ZUVO_PROPERTY(std::u16string, PrefixArqRemessa, {})

 public:
  // Linked print driver (not owned). Linking sets the driver's link back to this component.
  TZuvoBoletoFCClass* ZuvoBoletoFC() const { return fZuvoBoletoFC; }
  void SetZuvoBoletoFC(TZuvoBoletoFCClass* driver);

  TZuvoTitulo& CriarTituloNaLista();

  // Required beneficiary data: each raises when the bank needs the datum and it is missing.
  void ChecarDadosObrigatorios();
  void EhObrigatorioAgencia();
  void EhObrigatorioAgenciaDV();
  void EhObrigatorioConta();
  void EhObrigatorioContaDV();
  void EhObrigatorioNomeBeneficiario();

  // Prints through the linked driver: all titles, or only the one at AIndice.
  void Imprimir();
  void Imprimir(int AIndice);

  // Writes the remittance file of the titles; answers its full name.
  std::u16string GerarRemessa(int NumeroRemessa);
  // Clears the title list and refills it from a return file.
  void LerRetorno();
  void LerRetorno(std::istream& AStream);

  // The bank kind for a bank number found in a return file.
  TZuvoTipoCobranca GetTipoCobranca(int NumeroBanco, const std::u16string& Carteira = {});

 private:
  std::unique_ptr<TZuvoBanco> fBanco;
  std::unique_ptr<TZuvoCedente> fCedente;
  TListadeBoletos fListadeBoletos;
  TZuvoBoletoFCClass* fZuvoBoletoFC = nullptr;
};

}  // namespace tavro
