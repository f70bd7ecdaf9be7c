#pragma once
// Banco Rendimento, bank 633-2. Nosso-número digit and free field follow the Bradesco family
// (namespace bradesco of BancoBradesco.h: agency, wallet, nosso número, account); the bank takes
// CNAB 400 remittances of its own (a type 1 record and an optional message record "20" per
// title) and has a CNAB 400 return reader of its own. CNAB 240 returns go through the base reader.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoRendimento : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoRendimento(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over wallet and nosso número, modulo 11 with weights 2 to 7; a remainder of 1 gives the letter P.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // Refuses: the bank has no CNAB 240 title records, and a file of headers alone would lose every
  // title although the remittance answered success.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // Several codes are one kind (the tariffs, the "seu número" changes): a code a return file sends
  // is described by the bank's text for it.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest order carries the days its record asks the protest after, and a "não protestar"
  // none (N 9: "10" never protests, whatever 392-393 say).
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;

 private:
  // The message record "20" of a title: its message lines 2 to 5. Empty when there is at most one.
  std::u16string DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, int Sequencia);
};

}  // namespace tavro
