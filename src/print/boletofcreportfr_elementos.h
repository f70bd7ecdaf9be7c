#pragma once
// The named elements of the print form's reports: the ones its handlers fill or show and hide.

#include "print/boletofcreportfr.h"

namespace tavro {

struct TZuvoBoletoFCReportFr::Elementos {
  // LayoutBoleto
  TRLAngleLabel* txtSwHouse = nullptr;
  TRLBand *rlbndComprovanteEntrega2 = nullptr, *RLBandPix = nullptr, *RLBand4 = nullptr, *RLBand1 = nullptr,
          *RLBand2 = nullptr;

  // RLBand1: payer's receipt
  TRLImage* imgBanco2 = nullptr;
  TRLLabel *txtNumeroBanco2 = nullptr, *txtDataVencimento2 = nullptr, *txtNomeCedente2 = nullptr,
           *txtCodigoCedente2 = nullptr, *txtNossoNumero2 = nullptr, *txtDataDocumento2 = nullptr,
           *txtDataProcessamento2 = nullptr, *txtNumeroDocumento2 = nullptr, *txtEspecieDoc2 = nullptr,
           *txtAceite2 = nullptr, *txtCarteira2 = nullptr, *txtUsoBanco2 = nullptr, *txtEspecie2 = nullptr,
           *txtQuantidade2 = nullptr, *txtValorDocumento2 = nullptr, *txtValorMoeda2 = nullptr, *txtDesconto2 = nullptr,
           *txtMoraMulta2 = nullptr, *txtValorCobrado2 = nullptr, *lblPagador2 = nullptr, *txtNomePagador2 = nullptr,
           *txtCpfCnpjPagador2 = nullptr, *txtEndPagador2 = nullptr, *txtReferencia2 = nullptr, *lblSacador2a = nullptr,
           *txtNomeSacadorAval2 = nullptr, *txtCodigoBaixa2 = nullptr, *lblSacador2b = nullptr,
           *txtEndSacadorAval2 = nullptr;
  TRLMemo *lblLocalPagto = nullptr, *txtEndCedente = nullptr, *txtInstrucoes2 = nullptr, *txtOrientacoesBanco = nullptr;
  TRLDraw* rlBarraOrientbanco = nullptr;

  // RLBand2: compensation form
  TRLImage *imgBanco3 = nullptr, *imgQrCodePixLayoutBoleto = nullptr;
  TRLLabel *txtNumeroBanco3 = nullptr, *txtLinhaDigitavel = nullptr, *txtDataVencimento3 = nullptr,
           *txtNomeCedente3 = nullptr, *txtCodigoCedente3 = nullptr, *txtDataDocumento3 = nullptr,
           *txtNumeroDocumento3 = nullptr, *txtEspecieDoc3 = nullptr, *txtAceite3 = nullptr,
           *txtDataProcessamento3 = nullptr, *txtNossoNumero3 = nullptr, *lblCIP1 = nullptr, *txtUsoBanco3 = nullptr,
           *txtCIP1 = nullptr, *txtCarteira3 = nullptr, *txtEspecie3 = nullptr, *txtValorDocumento3 = nullptr,
           *txtNomePagador3 = nullptr, *txtCpfCnpjPagador3 = nullptr, *txtEndPagador3 = nullptr,
           *txtNomeSacadorAval3 = nullptr, *txtEndSacadorAval3 = nullptr;
  TRLMemo *txtLocalPagamento3 = nullptr, *txtEndCedente1 = nullptr, *txtInstrucoes3 = nullptr;
  TRLDraw* rlCIP1 = nullptr;
  TRLBarcode* imgCodigoBarra = nullptr;

  // RLBand4: delivery receipt
  TRLImage *imgBanco4 = nullptr, *imgLogoEmpresaBoleto = nullptr;
  TRLLabel *txtNumeroBanco4 = nullptr, *txtNomeCedente4 = nullptr, *txtCodigoCedente4 = nullptr,
           *txtNomeSacado4 = nullptr, *txtNossoNumero4 = nullptr, *txtDataVencimento4 = nullptr,
           *txtNumeroDocumento4 = nullptr, *txtEspecie4 = nullptr, *txtValorDocumento4 = nullptr,
           *lblLocalPagto4 = nullptr, *txtDataProcessamento4 = nullptr;

  // rlbndComprovanteEntrega2: second delivery receipt
  TRLImage* imgBanco5 = nullptr;
  TRLLabel *txtNumeroBanco5 = nullptr, *txtLinhaDigitavelComprovanteRec = nullptr, *txtDataVencimento5 = nullptr,
           *txtNossoNumero5 = nullptr, *txtValorDocumento5 = nullptr, *txtDesconto4 = nullptr, *txtMoraMulta5 = nullptr,
           *txtDataDocumento5 = nullptr, *txtNumeroDocumento5 = nullptr, *txtEspecie5 = nullptr,
           *txtCodigoCedente5 = nullptr, *txtDataProcessamento5 = nullptr, *txtValorCobrado4 = nullptr;
  TRLMemo *rlmCedente5 = nullptr, *rlmPagador5 = nullptr;

  // RLBandPix: PIX block
  TRLLabel *txtCedentePix = nullptr, *txtCNPJCedentePix = nullptr, *txtEnderecoPIX = nullptr, *txtValorPix = nullptr;
  TRLImage* imgQRCodePix = nullptr;

  // BoletoCarne, RLBand3
  TRLBand* RLBand3 = nullptr;
  TRLImage *ImgLoja = nullptr, *imgBancoCarne = nullptr, *imgQRCodePixCarne = nullptr;
  TRLLabel *txtNumeroBanco = nullptr, *txtLinhaDigitavelCarne = nullptr, *txtParcela = nullptr, *txtTotPar = nullptr,
           *txtVencCanhoto = nullptr, *txtVencCarne2 = nullptr, *txtNomeCedente = nullptr, *txtCodCedenteCarne = nullptr,
           *txtEndCedenteCarne = nullptr, *txtCodCedenteCarne2 = nullptr, *txtDataDocto = nullptr,
           *txtNumeroDocto = nullptr, *txtEspecieDoc = nullptr, *txtAceite = nullptr, *txtDataProces = nullptr,
           *txtNossoNumCan = nullptr, *lblCIP4 = nullptr, *txtValorCarne = nullptr, *txtUsoBanco = nullptr,
           *txtCIP4 = nullptr, *txtCarteira = nullptr, *txtValorCar = nullptr, *txtNumeroDocumentoCarne = nullptr,
           *txtNossoNumeroCarne = nullptr, *txtNomeSacado = nullptr, *txtCPFCarne2 = nullptr,
           *txtCidadeSacado = nullptr, *txtEndSacado = nullptr, *txtNomeSacadorAval4 = nullptr, *txtCPF = nullptr;
  TRLMemo *txtLocal = nullptr, *mIntrucoes = nullptr, *memoEndCedenteCarne = nullptr, *txtNomeSacadoCarne = nullptr,
          *txtOrientacoesBancoCarne = nullptr;
  TRLDraw* rlCIP4 = nullptr;
  TRLBarcode* imgBarrasCarne = nullptr;

  // Page-edge texts of the other reports
  TRLAngleLabel *txtCA5Sw = nullptr, *txtSwHouseCentDet = nullptr, *txtSwHouseDet = nullptr,
                *txtSwHouseServicos = nullptr, *txtSwHouse80mm = nullptr;
};

}  // namespace tavro
