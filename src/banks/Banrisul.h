#pragma once
// Banrisul, bank 041-8. The free field of its barcode is an ASBACE key, closed by the same two
// check digits that follow its printed nosso número. Both remittance families and both return
// readers are the bank's own.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBanrisul : public TZuvoBancoClass {
 public:
  explicit TZuvoBanrisul(TZuvoBanco* AOwner);

  // The two check digits of a text of digits (the first 23 of the key, or a nosso número).
  std::u16string CalculaDigitosChaveASBACE(const std::u16string& Digitos);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The ASBACE key; the base assembles the barcode around it.
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The bank's text of a code the return sent, in the family the component reads.
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The agency's check digit is not required.
  void EhObrigatorioAgenciaDV() override;

 private:
  // File layout versions above 102 take the second form of several fields.
  bool SegundaForma() const { return fpLayoutVersaoArquivo > 102; }
  // Whether the component reads or writes CNAB 240: each family has its own code tables.
  bool Layout240() const;
  // The refusal of another bank's return file.
  std::u16string NaoEhRetornoDoBanco() const;
  // One title of a CNAB 240 return: its segment T and, when the file has it, its segment U.
  void LerTitulo240(TZuvoTitulo& Titulo, const std::u16string& SegmentoT, const std::u16string* SegmentoU);
  void LerTitulo400(TZuvoTitulo& Titulo, const std::u16string& Linha);

  // Segments R written into the current CNAB 240 file; its header and trailer clear it.
  int FiQtdSegmentoR = 0;
};

}  // namespace tavro
